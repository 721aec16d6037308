// The tool bar: its buttons with their pictures, the hover help, the comment
// field and the layout.
#include "app/tool_bar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QValidator>

#include <algorithm>

#include "app/command_table.h"
#include "app/tool_bar_images.h"
#include "platform/encoding.h"
#include "platform/fixed_text.h"

namespace vexo {
namespace {

// Builds a row of picture buttons and a comment field, and reports to the owner through two
// callbacks. A click sends the command from this table to the dispatcher; a pointer entering a
// button sends its help text to status field 1. The ids must run from 1 without gaps in table
// order, because the button array and the help lookup both use id - 1 as an index. The comment
// field is limited by its encoded size, both while typing and when read.
constexpr std::array<ToolButtonCommand, 10> kButtons = {{
    {1, kCmdDeleteAllGraphs, "全消去"},
    {2, kCmdReadGraph, "ファイルを開く"},
    {3, kCmdPreview, "プレビュー"},
    {4, kCmdPrint, "印刷"},
    {5, kCmdTextTool, "文字の挿入"},
    {6, kCmdRectangleTool, "枠の挿入"},
    {7, kCmdArrowTool, "矢印の挿入"},
    {8, kCmdTrimming, "トリミング"},
    {9, kCmdRedraw, "再描画"},
    {10, kCmdHelp, "ヘルプを開く"},
}};

// Fixed and not derived from the buttons: ten of them starting at 3 stay clear of the field only
// while each is at most 23 pixels wide.
constexpr int kCommentLeft = 240;
constexpr int kCommentCharacters = 64;

// An owner-drawn push button: the pressed picture while it is held down,
// the normal one otherwise. It never takes the focus from the main window.
class PictureButton final : public QAbstractButton {
  public:
    PictureButton(int id, QWidget* parent)
        : QAbstractButton(parent),
          normal_(ToolButtonImage(id, false)),
          pressed_(ToolButtonImage(id, true)) {
        setObjectName(QString::number(id));
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(kToolButtonSize, kToolButtonSize);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, isDown() ? pressed_ : normal_);
    }

  private:
    QPixmap normal_;
    QPixmap pressed_;
};

// Accepts only texts the graph's comment line can hold: code page 932, at
// most kMaxCommentBytes bytes.
class CommentValidator final : public QValidator {
  public:
    using QValidator::QValidator;
    // QLineEdit refuses an edit that is Invalid, so a character outside the code page or one byte
    // too many cannot be typed. The size is that of the encoded text: "aあ" counts as 3 bytes, not
    // 2 characters.
    State validate(QString& input, int&) const override {
        std::optional<std::string> bytes = Utf8ToCp932(input.toStdString());
        if (!bytes || bytes->size() > static_cast<std::size_t>(kMaxCommentBytes)) return Invalid;
        return Acceptable;
    }
};

}  // namespace

const std::array<ToolButtonCommand, 10>& ToolButtonTable() {
    return kButtons;
}

ToolBar::ToolBar(QWidget* parent, Dispatch dispatch, StatusWriter status)
    : QWidget(parent), dispatch_(std::move(dispatch)), status_(std::move(status)) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // Without tracking, moves over the gaps would arrive only with a mouse button held, and the
    // hover state would not be reset there.
    setMouseTracking(true);
    for (const ToolButtonCommand& button : kButtons) {
        auto* widget = new PictureButton(button.id, this);
        connect(widget, &QAbstractButton::clicked, this, [this, command = button.command] {
            // Calling an empty std::function throws, so a bar without a dispatcher ignores clicks.
            if (dispatch_) dispatch_(command);
        });
        // Mouse events over a child go to the child, so the bar learns of them through this
        // filter.
        widget->installEventFilter(this);
        buttons_[static_cast<std::size_t>(button.id - 1)] = widget;
    }
    comment_ = new QLineEdit(this);
    comment_->setObjectName(QString::number(kCommentFieldId));
    // Counts characters and is only a first bound; the validator applies the limit in bytes.
    comment_->setMaxLength(kMaxCommentBytes);
    comment_->setValidator(new CommentValidator(comment_));
    comment_->installEventFilter(this);
    LayOutControls();
}

int ToolBar::TextHeight() const {
    return QFontMetrics(font()).height();
}

int ToolBar::BarHeight() const {
    // The taller of the comment field (text height + 6) and the buttons, plus two pixels.
    return std::max(TextHeight() + 6, kToolButtonSize) + 2;
}

void ToolBar::LayOutControls() {
    const int height = BarHeight();
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->move(3 + kToolButtonSize * static_cast<int>(i),
                          (height - kToolButtonSize) / 2);
    const int fieldHeight = TextHeight() + 6;
    comment_->setGeometry(kCommentLeft, (height - fieldHeight) / 2,
                          kCommentCharacters * QFontMetrics(font()).averageCharWidth(),
                          fieldHeight);
}

int ToolBar::PlaceToolBar(const QRect& client) {
    const int height = BarHeight();
    setGeometry(client.left(), client.top(), client.width(), height);
    // Repeated on each placement, so a font changed since the constructor is taken into account.
    LayOutControls();
    return height;
}

QAbstractButton* ToolBar::Button(int id) const {
    if (id < 1 || id > static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[static_cast<std::size_t>(id - 1)];
}

std::string ToolBar::CommentText() const {
    const std::string text = comment_->text().toStdString();
    std::optional<std::string> bytes = Utf8ToCp932(text);
    if (!bytes) return text;  // the graph set keeps its comment for such a text
    // A cut at a plain byte count could split a double-byte character, so the length is first
    // moved back to a character boundary.
    bytes->resize(CharBoundaryPrefix(*bytes, kMaxCommentBytes));
    return Cp932ToUtf8(*bytes);
}

void ToolBar::SetCommentText(const std::string& text) {
    comment_->setText(QString::fromStdString(text));
}

void ToolBar::PointerOver(int id) {
    // Any id without a button, such as 0, clears the memory, so coming back to the same button
    // writes its help again. The status text itself stays.
    if (id < 1 || id > static_cast<int>(kButtons.size())) {
        lastHovered_ = 0;
        return;
    }
    // Moves within one button would otherwise rewrite the status field each time.
    if (id == lastHovered_) return;
    lastHovered_ = id;
    if (status_) status_(1, kButtons[static_cast<std::size_t>(id - 1)].help);
}

bool ToolBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        // The comment field is watched too but is not among the buttons, so it gives 0 and ends
        // the hover.
        const auto it = std::find(buttons_.begin(), buttons_.end(), watched);
        PointerOver(it == buttons_.end() ? 0 : static_cast<int>(it - buttons_.begin()) + 1);
    }
    // The event is only observed; it goes on to the control, which still handles its clicks and
    // typing.
    return QWidget::eventFilter(watched, event);
}

void ToolBar::mouseMoveEvent(QMouseEvent* event) {
    PointerOver(0);  // over the bar itself, between the controls
    QWidget::mouseMoveEvent(event);
}

void ToolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(0, height() - 1, width(), 1, palette().color(QPalette::WindowText));
}

ToolBar* CreateToolBar(QWidget* parent, ToolBar::Dispatch dispatch, ToolBar::StatusWriter status) {
    auto* bar = new ToolBar(parent, std::move(dispatch), std::move(status));
    bar->show();
    return bar;
}

}  // namespace vexo
