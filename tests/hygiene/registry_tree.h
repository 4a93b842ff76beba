#pragma once
// A registry key's whole tree held in memory: read, deleted, written back. Tests that run the
// program over its real settings keep the keys' trees so that they can put them back as found.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace curvio::test {

struct RegistryValue {
    std::string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct RegistryTree {
    std::string name; // the key's name below its parent
    std::vector<RegistryValue> values;
    std::vector<RegistryTree> keys;
};

// The tree of root\path, or nothing when there is no such key or it cannot be read whole.
std::optional<RegistryTree> ReadRegistryTree(HKEY root, const std::string& path);

// Removes root\path with everything below it; true when it is gone (or was never there).
bool DeleteRegistryTree(HKEY root, const std::string& path);

// Creates root\path with the tree's values and keys (the tree's own name is not used).
bool WriteRegistryTree(HKEY root, const std::string& path, const RegistryTree& tree);

// Every key and value of the tree as lines "path" and "path: name", for a message.
std::vector<std::string> DescribeRegistryTree(const RegistryTree& tree, const std::string& path);

// Holds the trees of the keys given and puts each back as it was (or removes it when it was
// not there) when it ends. A key that cannot be read whole is not touched.
class CRegistrySnapshot {
public:
    struct Key {
        HKEY root;
        std::string path;
    };
    explicit CRegistrySnapshot(std::vector<Key> keys);
    ~CRegistrySnapshot();
    CRegistrySnapshot(const CRegistrySnapshot&) = delete;
    CRegistrySnapshot& operator=(const CRegistrySnapshot&) = delete;

private:
    struct Saved {
        Key key;
        std::optional<RegistryTree> tree;
    };
    std::vector<Saved> m_saved;
};

} // namespace curvio::test
