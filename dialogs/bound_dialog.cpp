// The default bindings of a dialog model: no control of any kind.
#include "dialogs/bound_dialog.h"

#include "platform/fixed_text.h"
#include "platform/translation.h"

namespace vexo {

// Gives a dialog model defaults under which it has no controls, so a derived model overrides
// accessors just for the control numbers it owns. The shared edit logic then runs on those
// overrides: EnterText and SetText write through the pointer from Text within the byte count from
// TextLimit, and NumberError pairs Number with Text. Both limits and cuts count code page 932
// bytes, not characters.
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

namespace {

// The character boundaries of a code page 932 text, its end included.
std::vector<std::size_t> CharBoundaries(std::string_view text) {
    std::vector<std::size_t> bounds{0};
    for (std::size_t i = 0; i < text.size();) {
        // A lead byte at the very end counts as one byte, so no boundary lies past the text's end.
        i += IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        bounds.push_back(i);
    }
    return bounds;
}

}  // namespace

std::string TextCutNote(std::size_t limit) {
    return Arg(Tr("dialogs", "%1バイトを超える分を切り捨てました"), {std::to_string(limit)});
}

BoundDialog::TextEntry BoundDialog::EnterText(int control, std::string_view edited) {
    std::string* field = Text(control);
    if (field == nullptr) return {};
    const std::size_t limit = TextLimit(control);
    if (limit == 0 || edited.size() <= limit) {
        field->assign(edited);
        return {true, false, edited.size()};
    }
    // The unchanged head and tail, each ending or starting between characters
    // of both texts.
    const std::string_view old = *field;
    const std::vector<std::size_t> bounds = CharBoundaries(edited);
    std::size_t head = 0;
    for (std::size_t b : bounds) {
        if (b > old.size() || old.substr(0, b) != edited.substr(0, b)) break;
        head = b;
    }
    std::size_t tail = 0;
    for (auto b = bounds.rbegin(); b != bounds.rend(); ++b) {
        const std::size_t length = edited.size() - *b;
        // These bounds keep the tail from overlapping the head in either text, and keep old.size()
        // - length from wrapping.
        if (*b < head || length > old.size() - head ||
            old.substr(old.size() - length) != edited.substr(*b))
            break;
        tail = length;
    }
    const std::string_view middle = edited.substr(head, edited.size() - head - tail);
    // With limit 6, "abcde" edited to "abXYcde" gives head 2, tail 3 and room 1: the field becomes
    // "abXcde" and inserted is 3. Room is 0 when the old text already exceeded the limit.
    const std::size_t room = limit > head + tail ? limit - head - tail : 0;
    const std::size_t kept = CharBoundaryPrefix(middle, room);
    // From here `old` no longer views the previous text, so all three pieces are taken from
    // `edited`.
    field->assign(edited.substr(0, head));
    field->append(middle.substr(0, kept));
    field->append(edited.substr(edited.size() - tail));
    return {true, true, head + kept};
}

bool BoundDialog::SetText(int control, std::string_view text) {
    std::string* field = Text(control);
    if (field == nullptr) return false;
    const std::size_t limit = TextLimit(control);
    // Unlike EnterText, an overlong text is refused whole, never cut.
    if (limit != 0 && text.size() > limit) return false;
    field->assign(text);
    return true;
}

std::optional<std::string> BoundDialog::NumberError(int control) {
    const std::optional<NumberField> field = Number(control);
    const std::string* text = Text(control);
    if (!field || text == nullptr) return std::nullopt;
    // Any state other than Acceptable yields the message, including a text that is merely
    // incomplete.
    if (CheckNumberText(*text, field->range) == NumberState::Acceptable) return std::nullopt;
    return NumberRangeMessage(*field);
}

}  // namespace vexo
