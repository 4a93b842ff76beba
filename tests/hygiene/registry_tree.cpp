/*
 * Copies registry keys into memory as trees of values and subkeys, and can delete, rewrite or list
 * such trees. CRegistrySnapshot ties this together: its constructor reads the given keys, and its
 * destructor deletes whatever is there by then and writes the saved trees back. Reading, deleting
 * and writing all recurse one key level at a time, each child being addressed relative to its
 * parent's open handle.
 */
#include "registry_tree.h"

namespace curvio::test {

namespace {

// Holds a key open for one scope. A key that cannot be opened gives a null Get(), which callers
// test before use. Copying is deleted because two owners would close the same handle twice.
class OpenKey {
public:
    OpenKey(HKEY root, const std::string& path, REGSAM access) {
        if (RegOpenKeyExA(root, path.c_str(), 0, access, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~OpenKey() {
        if (m_key)
            RegCloseKey(m_key);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

std::string Below(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "\\" + name;
}

// Collects all the names before the caller acts on any. Deleting during the enumeration would
// shift the indexes and skip subkeys.
std::vector<std::string> SubkeyNames(HKEY key) {
    std::vector<std::string> names;
    DWORD longest = 0;
    if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, &longest, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return names;
    for (DWORD index = 0;; ++index) {
        // The reported longest length leaves out the terminating null, hence the extra character.
        // The call overwrites length with the real one, so it is set again for each name: for a
        // 5-character longest name it goes in as 6.
        std::string name(longest + 1, '\0');
        DWORD length = longest + 1;
        if (RegEnumKeyExA(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            return names;
        name.resize(length);
        names.push_back(name);
    }
}

// Adds the values and then the subkeys of an open key to tree. On false the tree may be half
// filled, and callers drop it.
bool ReadInto(HKEY key, RegistryTree& tree) {
    DWORD longestName = 0;
    DWORD largestData = 0;
    if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &longestName, &largestData, nullptr, nullptr) != ERROR_SUCCESS)
        return false;
    for (DWORD index = 0;; ++index) {
        RegistryValue value;
        value.name.resize(longestName + 1);
        value.data.resize(largestData + 1);
        DWORD nameLength = longestName + 1;
        DWORD dataLength = largestData + 1;
        const LONG error = RegEnumValueA(key, index, value.name.data(), &nameLength, nullptr,
                                         &value.type, value.data.data(), &dataLength);
        // Only this code means the end. Any other error, such as a value that has outgrown the
        // buffers since the query, fails the whole read.
        if (error == ERROR_NO_MORE_ITEMS)
            break;
        if (error != ERROR_SUCCESS)
            return false;
        value.name.resize(nameLength);
        value.data.resize(dataLength);
        tree.values.push_back(std::move(value));
    }
    for (const std::string& name : SubkeyNames(key)) {
        OpenKey subkey(key, name, KEY_READ);
        RegistryTree child;
        child.name = name;
        if (!subkey.Get() || !ReadInto(subkey.Get(), child))
            return false;
        tree.keys.push_back(std::move(child));
    }
    return true;
}

} // namespace

// Gives nullopt both for an absent key and for one that cannot be read whole; a caller that must
// tell them apart has to test for the key itself.
std::optional<RegistryTree> ReadRegistryTree(HKEY root, const std::string& path) {
    OpenKey key(root, path, KEY_READ);
    if (!key.Get())
        return std::nullopt;
    RegistryTree tree;
    // The name is the last path component. Without a backslash, npos + 1 wraps to 0 and the whole
    // path is the name.
    tree.name = path.substr(path.find_last_of('\\') + 1);
    if (!ReadInto(key.Get(), tree))
        return std::nullopt;
    return tree;
}

bool DeleteRegistryTree(HKEY root, const std::string& path) {
    {
        // The inner scope closes the handle before the key is deleted. Windows keeps a deleted key
        // until its last handle closes, and creating it again in the meantime would fail.
        OpenKey key(root, path, KEY_ALL_ACCESS);
        if (!key.Get())
            return true;
        for (const std::string& name : SubkeyNames(key.Get()))
            if (!DeleteRegistryTree(key.Get(), name))
                return false;
    }
    // RegDeleteKeyA refuses a key that still has subkeys, so the children had to go first. A key
    // that has vanished meanwhile counts as deleted.
    const LONG error = RegDeleteKeyA(root, path.c_str());
    return error == ERROR_SUCCESS || error == ERROR_FILE_NOT_FOUND;
}

// Creates the key or opens an existing one, and leaves values that are not in tree as they are.
// For an exact copy the old key must be deleted first.
bool WriteRegistryTree(HKEY root, const std::string& path, const RegistryTree& tree) {
    HKEY created = nullptr;
    if (RegCreateKeyExA(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &created, nullptr) != ERROR_SUCCESS)
        return false;
    // In both loops the write stands to the left of &&, so one failure is remembered but the
    // remaining values and subkeys are still written.
    bool written = true;
    for (const RegistryValue& value : tree.values)
        written = RegSetValueExA(created, value.name.c_str(), 0, value.type, value.data.data(),
                                 static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS &&
                  written;
    for (const RegistryTree& child : tree.keys)
        written = WriteRegistryTree(created, child.name, child) && written;
    RegCloseKey(created);
    return written;
}

// Lists a key's path, then its values, then its subkeys in the same way. A key A with a default
// value and a subkey B gives "A", "A: (default)" and "A\B".
std::vector<std::string> DescribeRegistryTree(const RegistryTree& tree, const std::string& path) {
    std::vector<std::string> lines{path};
    for (const RegistryValue& value : tree.values)
        lines.push_back(path + ": " + (value.name.empty() ? "(default)" : value.name));
    for (const RegistryTree& child : tree.keys)
        for (std::string& line : DescribeRegistryTree(child, Below(path, child.name)))
            lines.push_back(std::move(line));
    return lines;
}

CRegistrySnapshot::CRegistrySnapshot(std::vector<Key> keys) {
    for (Key& key : keys) {
        const bool present = OpenKey(key.root, key.path, KEY_READ).Get() != nullptr;
        std::optional<RegistryTree> tree = ReadRegistryTree(key.root, key.path);
        // A key that is there but cannot be read whole is left alone rather than lost.
        if (present && !tree)
            continue;
        // An empty tree is saved too: it records that the key was absent. The key is moved only
        // here, after both reads have used it.
        m_saved.push_back({std::move(key), std::move(tree)});
    }
}

CRegistrySnapshot::~CRegistrySnapshot() {
    for (const Saved& saved : m_saved) {
        // Deleting first removes values and subkeys added since the snapshot. A key that was
        // absent then is not written back, so it ends up absent again.
        DeleteRegistryTree(saved.key.root, saved.key.path);
        if (saved.tree)
            WriteRegistryTree(saved.key.root, saved.key.path, *saved.tree);
    }
}

} // namespace curvio::test
