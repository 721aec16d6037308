// The one-line input dialog "MY_INPUTDIALOG" as a model: a caption, a prompt
// and one limited edit field; and InputText, its opener (the wildcard, the
// magnification and other single values).
#pragma once

#include <string>
#include <string_view>

#include "dialogs/bound_dialog.h"

namespace vexo {

class Services;

// Controls of "MY_INPUTDIALOG".
enum InputControl : int {
    kInputPrompt = 901,  // static text: the prompt
    kInputText = 902,    // edit: the value
};

class InputDialog final : public BoundDialog {
  public:
    // `size` counts the buffer with its terminator: the edit takes size − 1 bytes.
    InputDialog(std::string_view title, std::string_view prompt, std::string_view text,
                std::size_t size);
    const char* TemplateName() const override { return "MY_INPUTDIALOG"; }

    std::string prompt;  // 901
    std::string text;    // 902

    std::string* Text(int control) override;
    std::size_t TextLimit(int control) const override;
    const std::string* Label(int control) const override;

  private:
    std::size_t limit_;
};

// Shows `buffer` (code page 932) with `prompt` under the caption `title` (both
// code page 932). OK copies the edit into `buffer` (at most size − 1 bytes, cut
// at a character boundary) and gives 1; Cancel and the close box give 0 and
// copy nothing. A dialog that cannot be shown reports "Unable to display
// dialog" and gives 0. `size` is at least 1.
int InputText(Services& services, std::string& buffer, std::string_view prompt,
              std::string_view title, std::size_t size);

}  // namespace vexo
