#pragma once

#include <QString>

// Gives a finished temporary file its final name, unless a file has taken that name meanwhile:
// two programs that make the same new file at once never both succeed, and neither replaces
// the other's.
class NoReplaceRename
{
public:
    enum class Method
    {
        Best,      // renameat2(RENAME_NOREPLACE), else the next where the file system lacks it
        Link,      // link() to the final name, then unlink() of the temporary one
        FolderLock // a look and a rename under the folder's lock, which every such rename takes
    };

    // 0, or the errno of the failure: EEXIST when the name is taken. On failure `from` is left
    // where it was, for the caller to remove.
    static int rename(const QString& from, const QString& to, Method method = Method::Best);
};
