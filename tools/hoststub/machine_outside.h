#pragma once
// What the stand-in host takes from the machine for its CAL programs: the clipboard's
// "Standard MIDI File", MIDI files by path, and functions of helper libraries.
//
// A CAL program names a helper library by its file name only. It is looked for in the folders
// given on the command line, then in the folder of the program that sent the CAL program, then
// in the host's own folder, and nowhere else: a program text cannot make the host load code
// from a path of its choosing.
#include "sequencer.h"

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace curvio::stub {

class MachineOutside : public Outside {
public:
    explicit MachineOutside(std::vector<std::string> dllDirs);
    MachineOutside(const MachineOutside&) = delete;
    MachineOutside& operator=(const MachineOutside&) = delete;
    ~MachineOutside() override;

    // The window that opens the clipboard, and the folder of the program whose CAL program runs
    // next (empty when unknown).
    void SetWindow(HWND window) { m_window = window; }
    void SetSenderFolder(std::string folder) { m_senderFolder = std::move(folder); }

    std::vector<uint8_t> ClipboardMidi() override;
    std::vector<uint8_t> ReadFile(const std::string& path) override;
    int32_t DllCall(const std::string& library, const std::string& function,
                    const std::vector<int32_t>& args) override;

private:
    HMODULE Load(const std::string& library);

    std::vector<std::string> m_dllDirs;
    std::string m_ownFolder;
    std::string m_senderFolder;
    HWND m_window = nullptr;
    std::map<std::string, HMODULE> m_loaded; // by full path
};

// The folder part of a path ("C:\a\b.exe" gives "C:\a"), empty when there is none.
std::string FolderOf(const std::string& path);

} // namespace curvio::stub
