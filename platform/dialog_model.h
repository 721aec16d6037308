// A dialog as a model: a plain record of its fields that the core fills from the
// records and stores back; the Qt shell binds a form to it by its template name.
#pragma once

namespace vexo {

// The three endings of every dialog (OK stores and returns 1; the close box
// stores and returns 0; Cancel stores nothing and returns 0), and a dialog that
// could not be created (the caller reports "Unable to display dialog").
enum class DialogEnding { Ok, Close, Cancel, Failed };

// Whether the ending stores the fields back into the records.
constexpr bool DialogStores(DialogEnding ending) {
    return ending == DialogEnding::Ok || ending == DialogEnding::Close;
}
// The value the dialog procedure ends with: 1, 0, 0, or -1 when not created.
constexpr int DialogResult(DialogEnding ending) {
    return ending == DialogEnding::Ok ? 1 : ending == DialogEnding::Failed ? -1 : 0;
}

class DialogModel {
  public:
    virtual ~DialogModel() = default;
    // The dialog template's name ("SET_SCALE", "LSQ_DIALOG", …).
    virtual const char* TemplateName() const = 0;
};

}  // namespace vexo
