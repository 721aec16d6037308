// The status bar along the bottom of the main window: three sunken text fields
// of 17, 20 and 40 characters (the current graph, a short message, the image
// window's read-out).
#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QPainter;

namespace vexo {

class StatusBar final : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kFieldCount = 3;
    static constexpr int kMaxText = 39;  // characters shown of a field's text

    explicit StatusBar(QWidget* parent);

    // Moves the bar to the bottom of `client` across its full width; returns its height.
    int PlaceStatusBar(const QRect& client);
    // Stores the text of field 0 … 2 (cut to kMaxText characters) and repaints
    // that field at once. Other field numbers are ignored.
    void SetStatusText(int field, const QString& text);
    QString StatusText(int field) const;
    // The screen size, in a field of its own after field 2 ("100%").
    void SetScreenSize(int percent);
    QString ScreenSizeText() const { return screenSize_; }
    QRect ScreenSizeRect() const;
    int BarHeight() const;
    // The field's rectangle in the bar.
    QRect FieldRect(int field) const;
    // The text height t: the font's height and external leading, or the line
    // height of a text with Japanese characters when their face is taller.
    int TextHeight() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int Border() const { return 1; }
    int FieldWidth(int field) const;

    void PaintField(QPainter& painter, const QRect& field, const QString& text);

    std::array<QString, kFieldCount> texts_;
    QString screenSize_ = QStringLiteral("100%");
};

// Creates the status bar as a child of `parent` (visible, placed by
// PlaceStatusBar); the parent owns it.
StatusBar* CreateStatusBar(QWidget* parent);

}  // namespace vexo
