#pragma once
// A user prompt for tests: texts come from a small table, else from a loaded resource module,
// else "#<id>"; message boxes are recorded instead of shown.
#include "framework/system/user_prompt.h"

#include <map>
#include <string>
#include <vector>

namespace test {

struct ShownMessage {
    std::string text;
    UINT type;
    DWORD helpId;
};

class CRecordingPrompt : public IUserPrompt {
public:
    std::map<UINT, std::string> texts;
    HMODULE module = nullptr;
    std::vector<ShownMessage> shown;
    int answer = IDOK;

    std::string Text(UINT id) const override {
        const auto it = texts.find(id);
        if (it != texts.end())
            return it->second;
        char buffer[4096];
        if (const int n = module ? LoadStringA(module, id, buffer, sizeof buffer) : 0; n > 0)
            return std::string(buffer, n);
        std::string placeholder = "#";
        placeholder += std::to_string(id);
        return placeholder;
    }
    int Show(const std::string& text, UINT type, DWORD helpId) override {
        shown.push_back({text, type, helpId});
        return answer;
    }
};

} // namespace test
