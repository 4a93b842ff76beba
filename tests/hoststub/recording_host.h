/*
 * Stores inserted events as they come and other requests as lines of text, for a test to compare
 * after the run. The two lists are separate, so the order of an insert relative to another call is
 * not kept.
 */
#pragma once
// A CAL host that records what a program asked for, for the interpreter's tests.
#include "cal_error.h"
#include "cal_host.h"

#include <string>
#include <vector>

namespace curvio::cal::testing {

class RecordingHost : public CalHost {
public:
    int32_t Timebase() const override { return 480; }
    void Insert(const Event& event) override { events.push_back(event); }
    void TrackSelect(bool select, int track) override {
        calls.push_back(std::string(select ? "select " : "deselect ") + std::to_string(track));
    }
    void EditPaste(int32_t how) override { calls.push_back("paste " + std::to_string(how)); }
    void FileMerge(const std::string& path) override {
        // This path alone fails, and it throws before recording, so calls gets no line for it.
        if (path == "missing.mid")
            throw HostFailure("cannot open missing.mid");
        calls.push_back("merge " + path);
    }
    int32_t DllCall(const std::string& library, const std::string& function,
                    const std::vector<int32_t>& args) override {
        std::string call = "dll " + library + " " + function;
        for (int32_t a : args)
            call.append(" ").append(std::to_string(a));
        calls.push_back(call);
        // This function yields a fixed window number. Any other name takes the next queued number,
        // then 2147483647 once the queue is empty: with 0 and 64 queued, three calls give 0, 64
        // and 2147483647.
        if (function == "GetCalListWnd")
            return 4242;
        return queue.empty() ? 2147483647 : Next();
    }
    void Message(const std::string& text) override { calls.push_back("message " + text); }

    std::vector<Event> events;
    std::vector<std::string> calls;
    std::vector<int32_t> queue; // what GetLong hands out, front first

private:
    // Needs a non-empty queue, which DllCall checks first.
    int32_t Next() {
        const int32_t v = queue.front();
        queue.erase(queue.begin());
        return v;
    }
};

} // namespace curvio::cal::testing
