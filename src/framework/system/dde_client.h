#pragma once
// A DDEML client in small owning pieces: the instance, string handles, a conversation and a
// data handle. Each piece releases what it holds when it goes out of scope, so a function that
// makes them releases them itself, in reverse order, on every path.
#include <windows.h>
#include <ddeml.h>
#include <string>
#include <string_view>

// One DDEML client instance, ANSI or Unicode. Its callback answers every transaction with
// nothing: the client only sends, and the notifications it might get (a late, possibly repeated
// completion of an asynchronous execute) need no answer.
class CDdeInstance {
public:
    enum class Charset { Ansi, Unicode };

    explicit CDdeInstance(Charset charset);
    ~CDdeInstance();
    CDdeInstance(const CDdeInstance&) = delete;
    CDdeInstance& operator=(const CDdeInstance&) = delete;

    // 0 when the instance is up, else the DMLERR_ code of the failed initialisation.
    UINT InitError() const { return m_initError; }
    bool IsValid() const { return m_id != 0; }
    DWORD Id() const { return m_id; }
    Charset GetCharset() const { return m_charset; }
    UINT LastError() const;

private:
    DWORD m_id = 0;
    UINT m_initError = 0;
    Charset m_charset;
};

// A string handle of an instance. ANSI instances take bytes with the given code page; Unicode
// instances take UTF-16 and always code page 1200, the only one the wide functions read as such.
class CDdeString {
public:
    CDdeString(const CDdeInstance& inst, std::string_view ansi, int codePage = CP_WINANSI);
    CDdeString(const CDdeInstance& inst, std::wstring_view wide);
    ~CDdeString();
    CDdeString(const CDdeString&) = delete;
    CDdeString& operator=(const CDdeString&) = delete;

    HSZ Get() const { return m_hsz; }
    explicit operator bool() const { return m_hsz != nullptr; }

private:
    DWORD m_inst;
    HSZ m_hsz = nullptr;
};

// A conversation on service and topic; disconnects when it ends.
class CDdeConversation {
public:
    CDdeConversation(const CDdeInstance& inst, const CDdeString& service, const CDdeString& topic);
    ~CDdeConversation();
    CDdeConversation(const CDdeConversation&) = delete;
    CDdeConversation& operator=(const CDdeConversation&) = delete;

    HCONV Get() const { return m_conv; }
    explicit operator bool() const { return m_conv != nullptr; }

private:
    HCONV m_conv = nullptr;
};

// A data handle the client made or received. Freed when it ends, unless Release() handed it on
// (a transaction that accepted it frees it itself).
class CDdeData {
public:
    CDdeData() = default;
    explicit CDdeData(HDDEDATA data) : m_data(data) {}
    // Makes a handle with a copy of `size` bytes at `bytes` (no item, the given clipboard format).
    CDdeData(const CDdeInstance& inst, const void* bytes, DWORD size, UINT format);
    ~CDdeData();
    CDdeData(const CDdeData&) = delete;
    CDdeData& operator=(const CDdeData&) = delete;

    HDDEDATA Get() const { return m_data; }
    HDDEDATA Release();
    explicit operator bool() const { return m_data != nullptr; }

private:
    HDDEDATA m_data = nullptr;
};

// Converts ANSI text (the system code page) to UTF-16.
std::wstring WidenAnsi(std::string_view ansi);
