// The default bindings of a dialog model: no control of any kind.
#include "dialogs/bound_dialog.h"

namespace vexo {

// Answers for a control number the model does not know with null, zero, nullopt, empty or false,
// except Enabled, which says true. A derived model overrides just the accessors for the controls
// it has. SetText and NumberError are not virtual and reach the fields through those overrides.
std::string* BoundDialog::Text(int) {
    return nullptr;
}
std::size_t BoundDialog::TextLimit(int) const {
    return 0;
}
std::optional<NumberField> BoundDialog::Number(int) const {
    return std::nullopt;
}
const std::string* BoundDialog::Label(int) const {
    return nullptr;
}
bool* BoundDialog::Check(int) {
    return nullptr;
}
int* BoundDialog::Choice(int) {
    return nullptr;
}
std::vector<std::string> BoundDialog::ChoiceItems(int) const {
    return {};
}
std::optional<RadioBinding> BoundDialog::Radio(int) {
    return std::nullopt;
}
const std::vector<std::string>* BoundDialog::Lines(int) const {
    return nullptr;
}
bool BoundDialog::Enabled(int) const {
    return true;
}
bool BoundDialog::Press(int) {
    return false;
}

bool BoundDialog::SetText(int control, std::string_view text) {
    std::string* field = Text(control);
    if (field == nullptr) return false;
    const std::size_t limit = TextLimit(control);
    // The limit counts bytes: with 4, two double-byte characters fit and a fifth byte is refused
    // whole, never cut.
    if (limit != 0 && text.size() > limit) return false;
    field->assign(text);
    return true;
}

std::optional<std::string> BoundDialog::NumberError(int control) {
    const std::optional<NumberField> field = Number(control);
    const std::string* text = Text(control);
    // A range without a text, or a text without a range, counts as no number field.
    if (!field || text == nullptr) return std::nullopt;
    if (CheckNumberText(*text, field->range) == NumberState::Acceptable) return std::nullopt;
    return NumberRangeMessage(*field);
}

}  // namespace vexo
