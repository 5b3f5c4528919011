#pragma once
// Building blocks shared by the register windows: the in-memory list of a query with a current
// row (also the model of the grids), the navigator, a radio group, a clickable picture, the
// Enter-moves-on keyboard rule, number texts, and the window base that runs the activation
// handler when the window (or its MDI frame) becomes active.
#include "platform/db.h"

#include <QAbstractTableModel>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QTableView;
class QToolButton;
class QRadioButton;

namespace registers {

using Binds = std::vector<std::pair<QString, QVariant>>;

// A number typed into a box: the C-locale form, blanks around it ignored; nullopt for any other
// text (empty, letters, thousands separators, infinities).
std::optional<double> parseNumber(const QString &text);
// The same, raising ConversionError for text that is not a number.
double toNumber(const QString &text);
// A number as the boxes show it: general format, up to 15 significant digits, no separators.
QString numberText(double v);
// The shortest text that reads back as the same number, always in plain decimal notation
// (100000, never 1e+05; 0.00001, never 1e-05); zero is "0".
QString shortestNumberText(double v);
// The value of a number column (NULL and text that is not a number read as 0).
double variantNumber(const QVariant &v);

// All rows of one select, kept in memory, with a current row. The grids show it directly.
class RowList : public QAbstractTableModel {
  Q_OBJECT
public:
  struct Column {
    QString field;
    QString title;
  };
  explicit RowList(QObject *parent = nullptr);

  void setColumns(const QList<Column> &columns);

  // Runs the select and keeps its rows; the first row becomes current. Raises DbError.
  void open(db::Connection &conn, const QString &sql, const Binds &binds = {});
  // Re-runs the last select.
  void reopen(db::Connection &conn);
  void close();
  bool isOpen() const { return open_; }
  QString lastSql() const { return sql_; }

  int count() const { return int(rows_.size()); }
  bool isEmpty() const { return rows_.empty(); }
  int index() const { return index_; }   // -1 when there is no current row
  bool atFirst() const { return index_ <= 0; }
  bool atLast() const { return index_ < 0 || index_ >= count() - 1; }

  // Values of the current row (NULL when there is none); field names ignore case.
  QVariant value(const QString &field) const;
  QVariant valueAt(int row, const QString &field) const;
  QString str(const QString &field) const { return value(field).toString(); }
  double num(const QString &field) const { return variantNumber(value(field)); }
  bool hasField(const QString &field) const;

  void first();
  void prior();
  void next();
  void last();
  // Makes row the current row (clamped to the list); false on an empty list.
  bool moveTo(int row);

  // The first row whose field equals text ignoring letter case, or -1.
  int findExactNoCase(const QString &field, const QString &text) const;
  // The first row whose field begins with text, letter case counting, or -1.
  int findPrefix(const QString &field, const QString &text) const;

  // Model
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &idx, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

Q_SIGNALS:
  // Every change of the current row, re-opening included.
  void rowChanged();

private:
  int fieldIndex(const QString &field) const;
  QList<Column> columns_;
  QStringList fields_;
  QHash<QString, int> fieldIndex_;
  std::vector<std::vector<QVariant>> rows_;
  int index_ = -1;
  bool open_ = false;
  QString sql_;
  Binds binds_;
};

// A read-only, row-select grid over a RowList; choosing a row makes it the list's current row.
QTableView *makeGrid(QWidget *parent, const QString &name, RowList *list);

// First, prior, next, last (buttons nbFirst, nbPrior, nbNext, nbLast).
class DbNavigator : public QWidget {
  Q_OBJECT
public:
  DbNavigator(QWidget *parent, const QString &name);
  void setList(RowList *list);
  RowList *list() const { return list_; }
  QToolButton *button(const QString &name) const;

private:
  QPointer<RowList> list_;
  QToolButton *first_, *prior_, *next_, *last_;
};

// A titled group of exclusive choices with an item index (-1 when nothing is chosen).
class RadioGroup : public QGroupBox {
  Q_OBJECT
public:
  RadioGroup(QWidget *parent, const QString &name, const QString &title, const QStringList &items);
  int itemIndex() const;
  // Chooses an item; changed() follows when the index differs.
  void setItemIndex(int index);
  void setItems(const QStringList &items);
  QStringList items() const;
  QRadioButton *radio(int index) const;

Q_SIGNALS:
  void changed(int index);

private:
  QButtonGroup *group_;
  QList<QRadioButton *> radios_;
  bool silent_ = false;
};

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
QToolButton *toolButton(QWidget *parent, const QString &name, const QString &caption, QBoxLayout *bar = nullptr);
// The help picture "(?)" of a toolbar, with a pointing hand over it, appended to bar.
ClickLabel *helpPicture(QWidget *parent, const QString &name, QBoxLayout *bar);

// Enter (character 13) in a box runs the box's action (usually: focus on the next box); other
// keys are typed as usual.
class EnterKeys : public QObject {
  Q_OBJECT
public:
  explicit EnterKeys(QObject *parent) : QObject(parent) {}
  void on(QWidget *box, std::function<void()> action);
  // Enter in from moves the focus to to.
  void chain(const QList<QWidget *> &order);
  // Leaving box by a focus change within the window runs action (not when the window itself
  // loses activation or a popup opens).
  void onExit(QWidget *box, std::function<void()> action);
  // From now on leaving a box runs no exit action (the window is closing or being freed).
  void stopExits() { exitsStopped_ = true; }

protected:
  bool eventFilter(QObject *obj, QEvent *ev) override;

private:
  QHash<QObject *, std::function<void()>> enter_;
  QHash<QObject *, std::function<void()>> exit_;
  bool exitsStopped_ = false;
};

// Base of the windows of this folder: FormActivate runs when the window is first shown and
// whenever it (or the MDI frame holding it) becomes the active window.
class ActivatingWindow : public QWidget {
  Q_OBJECT
public:
  explicit ActivatingWindow(QWidget *parent = nullptr);

  // Where the window stands inside the main window's client area once it is shown.
  enum class Placement { Default, TopLeft, Centred };
  void setPlacement(Placement p, QPoint topLeft = {});
  void setBorderless(bool on) { borderless_ = on; }

public Q_SLOTS:
  virtual void FormActivate() {}

protected:
  void showEvent(QShowEvent *e) override;
  void changeEvent(QEvent *e) override;

private:
  void hookFrame();
  bool shownOnce_ = false;
  bool hooked_ = false;
  Placement placement_ = Placement::Default;
  QPoint topLeft_;
  bool borderless_ = false;
};

// Puts a text into a combo box: its edit text when it is editable, else the item of that text
// (none when there is no such item).
void setComboText(QComboBox *box, const QString &text);

// Limits what can be typed into a box to length characters, while a text put there by the
// program (a stored row) is shown whole, so that saving it back does not cut it short.
void limitTyping(QLineEdit *box, int length);

// Loads a picture file into a label; false when the file cannot be read as a picture.
bool loadPicture(QLabel *label, const QString &path);

} // namespace registers
