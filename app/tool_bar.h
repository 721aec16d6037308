// The tool bar along the top of the main window: ten picture buttons that send
// menu commands, their hover help in status field 1, and the comment field
// that shows and edits the current graph's comment line.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "document/graph_model.h"

namespace vexo {

// One button: control id 1 … 10, the menu command it sends, its help text (UTF-8).
struct ToolButtonCommand {
    int id;
    int command;
    const char* help;
};

// The ten buttons in order: 238 "全消去", 224 "ファイルを開く", 117 "プレビュー",
// 106 "印刷", 51 "文字の挿入", 53 "枠の挿入", 52 "矢印の挿入", 651 "トリミング",
// 54 "再描画", 653 "ヘルプを開く".
const std::array<ToolButtonCommand, 10>& ToolButtonTable();

// The comment field holds at most this many bytes of code page 932: all the
// graph's comment line holds.
inline constexpr int kMaxCommentBytes = static_cast<int>(kCommentSize) - 1;
// The comment field's control id.
inline constexpr int kCommentFieldId = 21;

class ToolBar final : public QWidget {
    Q_OBJECT
  public:
    using Dispatch = std::function<void(int command)>;
    using StatusWriter = std::function<void(int field, const std::string& text)>;

    // `dispatch` runs a menu command as the menu would; `status` writes a
    // status-bar field (UTF-8). Both must stay callable while the bar lives.
    ToolBar(QWidget* parent, Dispatch dispatch, StatusWriter status);

    // Moves the bar to the top of `client` across its full width and lays out
    // its controls; returns its height: the font's text height h + 6, at least
    // 23 (the buttons), plus 2.
    int PlaceToolBar(const QRect& client);
    int BarHeight() const;

    // Button 1 … 10, or nullptr.
    QAbstractButton* Button(int id) const;
    QLineEdit* CommentField() const { return comment_; }

    // The comment field's text (UTF-8), cut to kMaxCommentBytes bytes of code
    // page 932 at a character boundary.
    std::string CommentText() const;
    // Shows `text` (UTF-8) in the comment field; its notifications are not acted on.
    void SetCommentText(const std::string& text);

    // The pointer is over button `id` (1 … 10), or over no button (0): a
    // button other than the one last reported writes its help text into
    // status field 1; no button forgets the last one.
    void PointerOver(int id);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int TextHeight() const;
    void LayOutControls();

    Dispatch dispatch_;
    StatusWriter status_;
    std::array<QAbstractButton*, 10> buttons_{};
    QLineEdit* comment_ = nullptr;
    int lastHovered_ = 0;
};

// Creates the tool bar as a child of `parent` (visible, laid out by
// PlaceToolBar); the parent owns it.
ToolBar* CreateToolBar(QWidget* parent, ToolBar::Dispatch dispatch, ToolBar::StatusWriter status);

}  // namespace vexo
