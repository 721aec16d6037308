// A dialog model whose fields a form finds by control number: edit texts,
// labels the model changes, check boxes, combo and radio choices, lists and
// buttons. Every text of these models is code page 932, as the records hold
// it; the form converts to and from UTF-8 at its edge.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_model.h"
#include "platform/dialog_numbers.h"

namespace vexo {

// The note the status bar shows when an edit was cut to a field's `limit` bytes.
std::string TextCutNote(std::size_t limit);

// One radio button: the group's field and the value this button stands for.
// The button is checked while *field == value; choosing it sets the field.
struct RadioBinding {
    int* field = nullptr;
    int value = 0;
};

// The form's contract: fill every control from these accessors when the
// dialog opens and after each Press; write edits back through them (texts
// through SetText, which keeps each field's limit); on OK or the close box the
// opener stores the model into the records, on Cancel it does not.
class BoundDialog : public DialogModel {
  public:
    std::string caption;

    // The edit field of `control`, or nullptr when the dialog has none.
    virtual std::string* Text(int control);
    // The longest text in bytes the field takes (0: no limit of its own).
    virtual std::size_t TextLimit(int control) const;
    // The range of a number field, with its name; nullopt for any other field.
    virtual std::optional<NumberField> Number(int control) const;
    // A text the model sets on a static text, button or check box; nullptr
    // when the template's own text stands.
    virtual const std::string* Label(int control) const;
    virtual bool* Check(int control);
    // The selected item index of a combo box.
    virtual int* Choice(int control);
    // The item texts of a combo box in order (owner-drawn lists give one
    // empty text per item).
    virtual std::vector<std::string> ChoiceItems(int control) const;
    virtual std::optional<RadioBinding> Radio(int control);
    // The lines of a list box.
    virtual const std::vector<std::string>* Lines(int control) const;
    virtual bool Enabled(int control) const;
    // Runs the action of a push button that does not end the dialog; false
    // when the control is no such button. The form refreshes every control after it.
    virtual bool Press(int control);

    // Replaces the text of `control`; refused (false, text unchanged) when
    // the field does not exist or `text` is longer than its limit, as a
    // limited edit field refuses further typing.
    bool SetText(int control, std::string_view text);

    // What an edit of field `control` into `edited` (typing, a paste) leaves
    // in the field: the text as edited when it fits the limit; otherwise the
    // part before and after the change as they were, with as much of what
    // was put in between as fits, cut at a character boundary. `inserted` is
    // where that part ends (bytes), for the cursor; the text's end when it fits.
    struct TextEntry {
        bool taken = false;  // the field exists and now holds `edited` or its cut
        bool cut = false;    // something of the edit was left out
        std::size_t inserted = 0;
    };
    TextEntry EnterText(int control, std::string_view edited);

    // The message naming the field and its range when the text of number
    // field `control` is not a number of its range; nullopt when it is, or
    // when the control is no number field. The form shows it at OK and keeps
    // the dialog open.
    std::optional<std::string> NumberError(int control);
};

}  // namespace vexo
