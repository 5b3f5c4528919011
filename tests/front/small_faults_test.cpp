// Smaller faults: the product name search with an emoji in the text, and a paste longer than a
// box's limit, which is cut to the limit instead of leaving the box empty.
#include "front_data_fixture.h"

#include "widgets/boxes.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace front;
using namespace fronttest;

class SmallFaults : public SeededShop {};

TEST_P(SmallFaults, TheNameSearchFindsNamesWithAnEmoji) {
  shop->exec("insert into product (pro_no, pro_name, pro_group, cut_stock) values ('E01', :n, '1', '0')",
             {{":n", QStringLiteral("ชาเย็น🧋 หวานน้อย")}});
  db::Connection ws(shop->connString(), "emoji-ws");
  for (const QString &text : {QStringLiteral("ชาเย็น🧋"), QStringLiteral("ชาเย็น🧋 ห"), QStringLiteral("ชาเย็น")}) {
    const auto found = searchProducts(ws, text, true);
    ASSERT_EQ(found.size(), 1u) << text.toStdString();
    EXPECT_EQ(found.front().pro_no, "E01");
  }
  EXPECT_TRUE(searchProducts(ws, QStringLiteral("ชาเย็น🍵"), true).empty());
}

VELMORA_BOTH_ENGINES(SmallFaults);

TEST(TypingLimitTest, APasteLongerThanTheRoomIsCutAndTypingIntoAFullBoxIsRefused) {
  QLineEdit box;
  widgets::limitTyping(&box, 10);
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  box.setFocus();
  ASSERT_TRUE(box.hasFocus());
  QApplication::clipboard()->setText(QStringLiteral("กขคงจฉชซฌญฎฏฐ"));
  box.paste();
  EXPECT_EQ(box.text(), QStringLiteral("กขคงจฉชซฌญ"));   // cut to the limit, not emptied
  QTest::keyClick(&box, Qt::Key_A);
  EXPECT_EQ(box.text(), QStringLiteral("กขคงจฉชซฌญ"));   // full: the key is refused
  // Into the middle: only what fits of the paste goes in.
  box.setText("12345678");
  box.setCursorPosition(4);
  QApplication::clipboard()->setText("abc");
  box.paste();
  EXPECT_EQ(box.text(), "1234ab5678");
  EXPECT_EQ(box.cursorPosition(), 6);
  // A longer stored value, shown by the window, stays whole and can still be shortened.
  box.clearFocus();
  box.setText(QString(15, QLatin1Char('x')));
  EXPECT_EQ(box.text().size(), 15);
  box.setFocus();
  box.end(false);
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.text(), QString(14, QLatin1Char('x')));
}
