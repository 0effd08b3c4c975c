// The tool's windows under a Japanese run: the catalogue reaches the main dialog, the NV
// graphics dialogs and the message boxes, Qt's own buttons included, in a Japanese face.

#include "ToolGuiFixture.h"

#include "platform/Language.h"
#include "platform/gui/QtMessageSink.h"
#include "platform/gui/UiFont.h"
#include "printer/gui/KeyInDialog.h"
#include "printer/gui/NvManageDialog.h"
#include "tool/ToolStrings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace vrn::test {
namespace {

// Turns a UTF-8 literal into a QString so that it can be compared directly with the texts the
// widgets hold.
QString ja(const char* utf8) { return QString::fromUtf8(utf8); }

class JapaneseWindowsTest : public ToolGuiTest {
protected:
    // Saves the English application font before the Japanese face replaces it, so that TearDown
    // can put it back. The assertion stops the test if the Japanese catalogue did not load from
    // the build's translations folder, because every expectation below depends on it.
    void SetUp() override
    {
        ToolGuiTest::SetUp();
        englishFont_ = QApplication::font();
        ASSERT_EQ(InstallTranslations(UiLanguage::Japanese, {QStringLiteral(VRN_BUILD_TRANSLATIONS_DIR)}),
                  UiLanguage::Japanese);
        UseLanguageFont(*qApp);
    }
    // Undoes SetUp before the base teardown: English texts and the saved font come back, so later
    // tests in the same process see neither the Japanese catalogue nor the Japanese face.
    void TearDown() override
    {
        InstallTranslations(UiLanguage::English);
        QApplication::setFont(englishFont_);
        ToolGuiTest::TearDown();
    }

    // Collects the title of every group box under the window, nested ones included, because
    // findChildren searches recursively. Callers only use contains, so the order is not relied on.
    static QStringList groupTitles(QWidget* window)
    {
        QStringList titles;
        for (const QGroupBox* group : window->findChildren<QGroupBox*>())
            titles << group->title();
        return titles;
    }

    // Application font captured in SetUp before the language font is applied.
    QFont englishFont_;
};

TEST_F(JapaneseWindowsTest, MainDialogShowsTheJapaneseTextsInAJapaneseFace)
{
    std::unique_ptr<ToolState> state = makeState();
    ASSERT_TRUE(state);
    std::unique_ptr<MainDialog> dialog = makeDialog(*state);
    EXPECT_EQ(dialog->windowTitle(), ja("VARNO Color LOGO Tool バージョン 1.00"));
    // Each pair is a button's object name and the translated label it must show; the "(&X)" part
    // keeps the mnemonic.
    const std::pair<const char*, const char*> buttons[] = {
        {"new", "新規(&N)"},           {"browse", "参照(&B)..."},          {"testPrint", "テスト印刷(&T)"},
        {"printToFile", "ファイルへ出力(&F)..."}, {"register", "プリンタへ登録(&R)..."}, {"exit", "終了"}};
    for (const auto& [name, text] : buttons)
        EXPECT_EQ(child<QPushButton>(dialog.get(), name)->text(), ja(text)) << name;
    const QStringList groups = groupTitles(dialog.get());
    for (const char* title : {"プリンタ", "インターフェイス", "プロパティ", "補正レベル"})
        EXPECT_TRUE(groups.contains(ja(title))) << title;
    // Colour lists name the definition's colours in Japanese and keep the names themselves.
    auto* firstColour = child<QComboBox>(dialog.get(), "firstColour");
    // The shown entry is translated, while the item data still holds the definition's own colour
    // name for the code that reads it.
    EXPECT_EQ(firstColour->currentText(), ja("黒"));
    EXPECT_EQ(firstColour->currentData().toString(), QStringLiteral("Black"));
    // Checking for a non-empty family first keeps the next comparison from passing when both sides
    // are empty.
    EXPECT_FALSE(JapaneseUiFamily().isEmpty());
    EXPECT_EQ(dialog->font().family(), JapaneseUiFamily());
}

TEST_F(JapaneseWindowsTest, NvGraphicsDialogsShowTheJapaneseTexts)
{
    std::unique_ptr<ToolState> state = makeState();
    ASSERT_TRUE(state);
    NvManageDialog manage(*state, nullptr);
    EXPECT_EQ(manage.windowTitle(), ja("プリンタ登録の管理"));
    EXPECT_EQ(child<QPushButton>(&manage, "getKeycodeLists")->text(), ja("キーコード一覧の取得"));
    EXPECT_EQ(child<QPushButton>(&manage, "delete")->text(), ja("削除(&D)"));
    KeyInDialog keyIn(*state, nullptr);
    EXPECT_EQ(keyIn.windowTitle(), ja("キーの設定"));
    EXPECT_EQ(child<QPushButton>(&keyIn, "execute")->text(), ja("実行(&E)"));
}

TEST_F(JapaneseWindowsTest, MessageBoxShowsTheJapaneseTextAndButtons)
{
    QtMessageSink boxes;
    const ScopedMessageSink useBoxes(boxes);
    QString text;
    QString yes;
    // The callback runs when the message box opens. It records the text and the Yes label, then
    // clicks No so that ShowMessage returns. A failed ASSERT here only leaves the lambda.
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        yes = box->button(QMessageBox::Yes)->text();
        box->button(QMessageBox::No)->click();
    });
    // The key "01" is formatted into the confirmation text. The No answer comes from the click in
    // the callback above.
    EXPECT_EQ(ShowMessage(IDS_CONFIRM_DELETE, std::string("01"), MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(text, ja("NVグラフィックス \"01\" を削除しますか?"));
    // The Yes label comes from Qt's own button texts, so this shows that Qt's catalogue was
    // installed too.
    EXPECT_EQ(yes, ja("はい(&Y)"));
}

}  // namespace
}  // namespace vrn::test
