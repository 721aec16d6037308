// The directory dialog "DIRDIALOG" as a model: the path shown, the list of
// directories to move into and the list of files of the directory shown; and
// ChooseDirectory, its opener (the temporary directory, command 111).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/bound_dialog.h"

namespace vexo {

class Services;

// Controls of "DIRDIALOG".
enum DirectoryControl : int {
    kDirectoryList = 561,   // list of directories: "[..]" first, then "[name]" in name order
    kDirectoryPath = 563,   // static text: the directory shown
    kDirectoryFiles = 732,  // list of the regular files, in name order
};

// Browsing never changes the process's current directory. The form binds the
// selection of 561 to Choice(561) and calls Press(561) for a double click on
// an item, or for Enter while one is selected: the dialog moves into it.
class DirectoryDialog final : public BoundDialog {
  public:
    // `title` code page 932; `path` a record path, empty for the current directory.
    DirectoryDialog(std::string_view title, std::string_view path);
    const char* TemplateName() const override { return "DIRDIALOG"; }

    std::string path;                      // 563: record path ending in "/"
    std::vector<std::string> directories;  // 561, code page 932
    std::vector<std::string> files;        // 732
    int selected = -1;                     // the selected item of 561

    // Moves into item `index` of 561 ("[..]" the parent) and lists it again;
    // false when there is no such item.
    bool Open(int index);

    const std::string* Label(int control) const override;
    const std::vector<std::string>* Lines(int control) const override;
    int* Choice(int control) override;
    bool Press(int control) override;

  private:
    void List();
};

// Shows the directory dialog from `path` (a record path) under the caption
// `title` (code page 932). OK makes the directory shown, ending in "/", the new
// `path` and gives 1; the close box does the same and gives 0; Cancel gives 0
// and leaves `path` as it was. A dialog that cannot be shown reports "Unable
// to display dialog" and gives 0. The caller repaints its window afterwards.
int ChooseDirectory(Services& services, std::string& path, std::string_view title);

}  // namespace vexo
