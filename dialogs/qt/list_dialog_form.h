// The forms of the list dialogs "LISTDIALOG" (several items) and "LISTDIALOG2"
// (one item): the owner-drawn list 561 of data entries, texts, dots or shapes,
// with "選択(&S)", "新規(&N)" (767) and "&Cancel".
#pragma once

namespace vexo {

inline constexpr int kListControl = 561;
inline constexpr int kListNewButton = 767;

void RegisterListDialogForms();

}  // namespace vexo
