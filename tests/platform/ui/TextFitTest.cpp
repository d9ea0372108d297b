/*
 * Checks how text is fitted to its box: shrunk first, down to a least scale, and then cut with an
 * ellipsis. One test puts labels on the fixture's canvas and reads the resulting text commands at
 * several window sizes. The other calls FitText directly and then checks that a label set to
 * overflow keeps its whole text. The tests that need glyph widths are skipped when the fonts are
 * not installed.
 */
#include "platform/ui/TextFit.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::testing {
namespace {

// Matches by prefix because fitting may have cut the end of the text. Returns the first match, or
// null if there is none; the pointer is good only until the list is next rebuilt.
const DrawCommand* TextCommand(const DrawList& list, const std::string& start) {
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawCommand::Kind::Text && c.text.rfind(start, 0) == 0) return &c;
    return nullptr;
}

struct TextFitting : UiFixture {
    // Labels all sit at the canvas centre and overlap, which is harmless because the tests find
    // them by their text.
    Text* AddLabel(const char* name, Vec2 size, const std::string& text, bool wrap) {
        SceneObject* o = ui::CreateText(canvas, name, ui::kCentre, {0, 0}, size, text, 48.0f);
        Text* t = o->GetComponent<Text>();
        t->wrap = wrap;
        return t;
    }
};

// A name box of the friendly screen's kind, at the window sizes a player may have: the name is
// drawn inside it at every one, smaller and then cut, and a short name is left as it is.
TEST_F(TextFitting, LongNamesStayInsideTheirBoxAtEveryWindowSize) {
    if (!Font::Regular() || !Font::Bold()) GTEST_SKIP() << "DejaVu fonts missing";
    const std::string longName =
        "Associação Atlética Extraordinariamente Comprida dos Amigos do Futebol";
    AddLabel("Long", {560, 80}, longName, false);
    Text* wrapped = AddLabel("Wrapped", {560, 80}, "Wrapped " + longName, true);
    wrapped->bold = true;
    AddLabel("Short", {560, 80}, "Harbour Town", false);
    AddLabel("Word", {560, 80}, std::string(60, 'W'), true);  // one word, no space to wrap at
    const Vec2 screens[] = {{640, 360}, {1280, 720},  {1920, 1080}, {3840, 2160},
                            {800, 600}, {2560, 1080}, {390, 844}};
    for (Vec2 screen : screens) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        SetScreen(screen.x, screen.y);
        Step();
        const DrawList& list = ui.drawList();
        for (const char* start : {"Associa", "Wrapped", "WWW"}) {
            const DrawCommand* c = TextCommand(list, start);
            ASSERT_NE(c, nullptr) << start;
            // The box is 80 units high, so its drawn height gives the window scale: at 1280x720 it
            // is 53.3 pixels high and full is 32.
            const float full = 48.0f * c->rect.h / 80.0f;  // the label's size in window units
            EXPECT_GE(c->fontSize, full * kMinFitScale - 0.01f) << start;
            EXPECT_LT(c->fontSize, full) << start;
            // Measured with the weight the command is drawn in, as bold and regular glyphs differ
            // in width.
            EXPECT_TRUE(TextFits(c->bold ? *Font::Bold() : *Font::Regular(), c->text, c->fontSize,
                                 {c->rect.w, c->rect.h}, c->align, c->wrap))
                << c->text;
            // These three bytes are the UTF-8 ellipsis. The prefixes searched for are at least
            // three bytes long, so the subtraction cannot wrap.
            EXPECT_EQ(c->text.substr(c->text.size() - 3), "\xE2\x80\xA6") << c->text;
        }
        const DrawCommand* shortName = TextCommand(list, "Harbour");
        ASSERT_NE(shortName, nullptr);
        EXPECT_EQ(shortName->text, "Harbour Town");
        EXPECT_FLOAT_EQ(shortName->fontSize, 48.0f * shortName->rect.h / 80.0f);
    }
}

TEST_F(TextFitting, ASlightlyLongNameShrinksWithoutLosingALetterAndOverflowOptsOut) {
    if (!Font::Regular()) GTEST_SKIP() << "DejaVu fonts missing";
    const Font& font = *Font::Regular();
    const std::string name = "Kestrel Vale Rovers Athletic";
    const float px = 48.0f;
    // The box below is 85% of this width, so a size near 0.85 * 48 = 40.8 is enough and no letter
    // has to go.
    const float width = TextLayout::Measure(font, name, px).x;
    const FittedText fitted =
        FitText(font, name, px, {width * 0.85f, 80}, TextAlign::Center, false);
    EXPECT_EQ(fitted.text, name);
    EXPECT_LT(fitted.px, px);
    EXPECT_GE(fitted.px, px * kMinFitScale);
    // Broken UTF-8 and an empty box cut cleanly rather than failing.
    EXPECT_EQ(FitText(font, "\xff\xfe Name", px, {0, 0}, TextAlign::Left, true).text,
              "\xE2\x80\xA6");

    Text* spill = AddLabel("Spill", {100, 40}, name, false);
    spill->fit = TextFit::Overflow;
    Step();
    EXPECT_EQ(TextCommand(ui.drawList(), "Kestrel")->text, name);
}

}  // namespace
}  // namespace platform::testing
