// Registration of every form of the dialogs' Qt target.
#include "dialogs/qt/dialog_qt_forms.h"

#include "dialogs/qt/analysis_forms.h"
#include "dialogs/qt/annotation_forms.h"
#include "dialogs/qt/data_operation_forms.h"
#include "dialogs/qt/export_form.h"
#include "dialogs/qt/font_mapping_form.h"
#include "dialogs/qt/list_dialog_form.h"
#include "dialogs/qt/recovery_form.h"
#include "dialogs/qt/shared_forms.h"

namespace vexo {

// Fills the dialog-form registry by running each group's registration in turn. The registry is
// keyed by template name, so the order matters only where two groups register the same name: the
// later one then wins.
void RegisterDialogQtForms() {
    RegisterListDialogForms();
    RegisterSharedDialogForms();
    RegisterAnalysisDialogForms();
    RegisterFontMappingForm();
    RegisterAnnotationDialogForms();
    RegisterExportForm();
    RegisterDataOperationForms();
    RegisterRecoveryForm();
}

}  // namespace vexo
