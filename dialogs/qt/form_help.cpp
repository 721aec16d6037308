// The help key of the dialog forms: one application-wide filter that answers
// F1 in the active modal dialog with the help of the innermost running form.
#include "dialogs/qt/form_help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "dialogs/qt/model_form.h"
#include "platform/services.h"

namespace vexo {
namespace {

std::vector<std::string>& Contexts() {
    static std::vector<std::string> contexts;
    return contexts;
}

// F1 only counts in the dialog itself: the help window shown over it (a window
// of its own) keeps its keys.
bool InActiveDialog(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    QWidget* dialog = QApplication::activeModalWidget();
    return widget != nullptr && dialog != nullptr && widget->window() == dialog;
}

class HelpKeyFilter final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || Contexts().empty()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier ||
            !InActiveDialog(watched))
            return false;
        if (Services* services = DialogFormServices())
            services->ShowHelp({HelpCommand::Keyword, Contexts().back()});
        return true;
    }
};

void InstallHelpKeyOnce() {
    static HelpKeyFilter* filter = nullptr;
    if (filter != nullptr || qApp == nullptr) return;
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace

FormHelpContext::FormHelpContext(std::string context) {
    InstallHelpKeyOnce();
    Contexts().push_back(std::move(context));
}

FormHelpContext::~FormHelpContext() {
    Contexts().pop_back();
}

std::string CurrentFormHelpContext() {
    return Contexts().empty() ? std::string() : Contexts().back();
}

}  // namespace vexo
