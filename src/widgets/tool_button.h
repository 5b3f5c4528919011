#pragma once
// The toolbar pieces of the windows: the tool button that takes no focus, the help picture and a
// picture that reacts to a click.
#include <QLabel>

class QBoxLayout;
class QToolButton;

namespace widgets {

// A picture that reacts to a click.
class ClickLabel : public QLabel {
  Q_OBJECT
public:
  ClickLabel(QWidget *parent, const QString &name);
Q_SIGNALS:
  void clicked();
protected:
  void mouseReleaseEvent(QMouseEvent *e) override;
};

// A toolbar button of these windows: a tool button with its name and caption that takes no focus
// (the focus stays in the box being typed), appended to bar when one is given.
// Windows whose toolbar is worked with Tab as well (the settings windows, the ordering screen) give
// ButtonFocus::Tab; Enter on such a button while it has the focus presses it, as Space does.
enum class ButtonFocus { None, Tab };
QToolButton *toolButton(QWidget *parent, const QString &name, const QString &caption, QBoxLayout *bar = nullptr,
                        ButtonFocus focus = ButtonFocus::None);
// A toolbar button worked with Tab as well.
QToolButton *tabToolButton(QWidget *parent, const QString &name, const QString &caption);
// The help picture "(?)" of a toolbar, with a pointing hand over it, appended to bar.
ClickLabel *helpPicture(QWidget *parent, const QString &name, QBoxLayout *bar);

} // namespace widgets
