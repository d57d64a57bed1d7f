/*
 * Builds the platform's screens as widget trees under this component's object and takes them down
 * again. Both views start in `openView`, which closes the one before, so `m_view` refers to one
 * view at most; the caller then fills the panel it returns. The notice is built on first use, then
 * hidden and reused. `onUpdate` counts the notice down, answers the back key and passes the frame
 * on to `onFrame`.
 */
#include "engine/sdk/GameServicesOverlay.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

// The platform's screens have a look of their own, plainer than the game's: a slate panel, white type and
// one teal accent, so a player sees at a glance that this is the account's view and not part of the game.

namespace ww {
namespace {

// Anchors are fractions of the parent, x to the right and y downward, so {1, 0} is its top right
// corner. Offsets run the same way: {-48, 48} from there lies inside the parent.
constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
constexpr glm::vec2 kTop{0.5f, 0.0f};
constexpr glm::vec2 kTopRight{1.0f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kRight{1.0f, 0.5f};

constexpr glm::vec4 kSlate{0.12f, 0.15f, 0.18f, 0.98f};
constexpr glm::vec4 kTile{1.0f, 1.0f, 1.0f, 0.06f};
constexpr glm::vec4 kTileLit{0.16f, 0.62f, 0.50f, 0.22f};
constexpr glm::vec4 kAccent{0.16f, 0.66f, 0.54f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kMuted{0.68f, 0.73f, 0.76f, 1.0f};
constexpr glm::vec4 kGold{0.98f, 0.77f, 0.20f, 1.0f};
constexpr glm::vec4 kLockedDisc{0.30f, 0.34f, 0.38f, 1.0f};

constexpr glm::vec2 kPanelSize{1000.0f, 660.0f};
// The tile size in `achievementTile` and the grid size in `showAchievements` are laid out for
// these two counts, so they have to change together.
constexpr size_t kGridColumns = 2;
constexpr size_t kGridRows = 6;
constexpr size_t kListedScores = 8;

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// `unixSeconds` as a local calendar date ("23 Dec 2026"), and with `withTime` its hour and minute too.
std::string localDate(int64_t unixSeconds, bool withTime) {
    // The offset is asked for at `unixSeconds`, not for the present moment. Adding it first lets
    // plain division by 86400 split off the local day.
    const int64_t local = unixSeconds + WallClock::utcOffsetSeconds(unixSeconds);
    int64_t days = local / 86400;
    const int64_t secondOfDay = local - days * 86400;
    // Days since 1970-01-01 back to a civil date: eras of 400 years, then years of March to February.
    days += 719468;
    // Integer division rounds toward zero, so a negative count is first lowered by 146096 to land
    // in the earlier era. For 23 Dec 2026 the count is 20810 + 719468 = 740278, which gives era 5
    // and day 9793 in it.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Taking out the leap days leaves years of 365 days: 9793 - 6 + 0 - 0 = 9787, and 9787 / 365
    // gives year 26 of the era.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    // Days since 1 March: 9793 - (9490 + 6 - 0) = 297. A year that starts in March has its leap
    // day at the very end, where it shifts no other month.
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // March to July hold 153 days, and so do August to December, so one linear formula finds the
    // month: (5 * 297 + 2) / 153 = 9, with March as 0.
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    // 297 - 1379 / 5 + 1 = 297 - 275 + 1 = 23; the 1 is added because days of the month count from
    // 1.
    const int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    // 0 to 9 are March to December (9 becomes 12). 10 and 11 are January and February, which
    // belong to the next calendar year, hence the 1 added to the year.
    const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    std::string text = fmt::format("{} {} {}", day, kMonths[month - 1], year);
    // Second 45296 of the day gives 12:34, as 45296 / 3600 = 12 and 45296 % 3600 = 2096, which
    // holds 34 whole minutes.
    if (withTime)
        text += fmt::format(", {:02}:{:02}", secondOfDay / 3600, secondOfDay % 3600 / 60);
    return text;
}

/// A widget whose centre sits `centre` reference pixels from `anchor` of its parent.
SceneObject& at(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 centre,
                glm::vec2 size) {
    SceneObject& o = UiBuilder::widget(parent, name, anchor, centre, size);
    // The pivot in the middle is what makes `centre` the widget's middle whatever its size; the
    // positions in this code count on it.
    o.getComponent<RectTransform>()->pivot = kCentre;
    return o;
}

/// A text filling a widget placed as `at` places it.
Text& textAt(SceneObject& parent, const std::string& name, const std::string& text, glm::vec2 anchor,
             glm::vec2 centre, glm::vec2 size, Text::Font font, float fontSize, glm::vec4 color) {
    return UiBuilder::text(at(parent, name, anchor, centre, size), text, font, fontSize, color);
}

Image& roundRect(SceneObject& o, glm::vec4 color, float radius) {
    Image& image = UiBuilder::shape(o, Image::Shape::RoundedRect, color);
    image.cornerRadius = radius;
    return image;
}

// `position` is still the centre of the box, so the text starts at position.x - size.x / 2. The
// panel's title, at x 410 and 600 wide, starts at 110, just right of the 64-wide mark centred at
// 68.
Text& leftLabel(SceneObject& parent, const std::string& name, const std::string& text, glm::vec2 anchor,
                glm::vec2 position, glm::vec2 size, Text::Font font, float fontSize, glm::vec4 color) {
    Text& t = textAt(parent, name, text, anchor, position, size, font, fontSize, color);
    t.align = Text::Align::Left;
    return t;
}

/// A round badge: a disc of `disc` with a star of `star` inside.
void starBadge(SceneObject& parent, glm::vec2 anchor, glm::vec2 position, float diameter, glm::vec4 disc,
               glm::vec4 star) {
    SceneObject& badge = at(parent, "Badge", anchor, position, {diameter, diameter});
    UiBuilder::shape(badge, Image::Shape::Ellipse, disc).raycastTarget = false;
    SceneObject& mark = at(badge, "Star", kCentre, {0, 0}, glm::vec2(diameter * 0.62f));
    UiBuilder::shape(mark, Image::Shape::Star, star).raycastTarget = false;
}

/// A podium of three steps in `color`, the leaderboard's mark.
void podium(SceneObject& parent, glm::vec2 anchor, glm::vec2 position, glm::vec4 color) {
    SceneObject& mark = at(parent, "Podium", anchor, position, {64, 64});
    UiBuilder::shape(mark, Image::Shape::Ellipse, kAccent).raycastTarget = false;
    // Each centre is 20 less half the step's height, so the three share a bottom edge: 10 + 10, 4
    // + 16 and 14 + 6 are all 20. A new height needs a new y here.
    const glm::vec2 steps[] = {{-14, 10}, {0, 4}, {14, 14}};
    const float heights[] = {20, 32, 12};
    for (int i = 0; i < 3; ++i) {
        SceneObject& step = at(mark, "Step", kCentre, {steps[i].x, steps[i].y}, {13, heights[i]});
        roundRect(step, color, 2.0f).raycastTarget = false;
    }
}

/// A click handler that closes `overlay`'s view while the overlay lives.
std::function<void()> closer(GameServicesOverlay& overlay) {
    return [ref = Ref<GameServicesOverlay>(overlay)] {
        if (GameServicesOverlay* o = ref.get())
            o->close();
    };
}

void closeButton(SceneObject& parent, GameServicesOverlay& overlay) {
    SceneObject& close = at(parent, "CloseButton", kTopRight, {-48, 48}, {60, 60});
    UiBuilder::shape(close, Image::Shape::Ellipse, {1.0f, 1.0f, 1.0f, 0.12f});
    textAt(close, "Label", "X", kCentre, {0, 1}, {60, 60}, Text::Font::BodyBold, 28.0f, kWhite);
    close.addComponent<Button>().addListener(closer(overlay));
}

void achievementTile(SceneObject& grid, size_t index, const GameServicesOverlay::AchievementRow& row) {
    const glm::vec2 cell{462.0f, 78.0f};
    // Tiles fill a row from left to right, then go down. Index 3 is column 1, row 1: x = 478 + 231
    // = 709 and y = 88 + 39 = 127. Two columns take 940 and six rows 518, which fits the 940 by
    // 520 grid.
    const glm::vec2 centre{float(index % kGridColumns) * (cell.x + 16.0f) + cell.x * 0.5f,
                           float(index / kGridColumns) * (cell.y + 10.0f) + cell.y * 0.5f};
    SceneObject& tile = at(grid, fmt::format("Achievement{}", index), kTopLeft, centre, cell);
    // The time decides, not the percentage: a row at 100 percent without a time is drawn as locked
    // and reads "100%".
    const bool unlocked = row.unlockedAt != 0;
    roundRect(tile, unlocked ? kTileLit : kTile, 14.0f);
    starBadge(tile, kLeft, {42, 0}, 54, unlocked ? kGold : kLockedDisc,
              unlocked ? glm::vec4(0.55f, 0.33f, 0.05f, 1.0f) : glm::vec4(0.45f, 0.49f, 0.53f, 1.0f));
    leftLabel(tile, "Name", row.name, kLeft, {226, -15}, {260, 30}, Text::Font::BodyBold, 21.0f,
              unlocked ? kWhite : kMuted);
    Text& about = leftLabel(tile, "Description", row.description, kLeft, {226, 15}, {260, 26},
                            Text::Font::Body, 16.0f, kMuted);
    about.minFontSize = 12.0f;
    // Progress is rounded to whole percents after the test, so 0.4 reads "0%" and not "Locked".
    std::string state = unlocked          ? localDate(row.unlockedAt, false)
                        : row.percent > 0 ? fmt::format("{:.0f}%", row.percent)
                                          : "Locked";
    Text& when = textAt(tile, "State", state, kRight, {-60, 0}, {100, 30}, Text::Font::Body, 15.0f,
                        unlocked ? kAccent : kMuted);
    when.align = Text::Align::Right;
}

}  // namespace

// Builds what both views share, from the back to the front: the shade, the panel on it, the mark,
// the two lines of title and the X. `star` picks the star badge, otherwise the podium is drawn.
// The returned panel belongs to the shade's tree and goes with it, so callers should not keep it.
SceneObject& GameServicesOverlay::openView(const std::string& name, const std::string& title,
                                           const std::string& subtitle, bool star) {
    // This has to come before `m_view` is set below, or the earlier view would stay up with
    // nothing referring to it.
    close();
    // The shade takes every press beside the panel; one there closes the view, as on the platform.
    SceneObject& shade = UiBuilder::fill(sceneObject(), name);
    UiBuilder::shape(shade, Image::Shape::RoundedRect, {0.02f, 0.04f, 0.05f, 0.72f});
    shade.addComponent<Button>().addListener(closer(*this));
    // The shade is the root of the view, so `close` needs no other reference to take the whole
    // view down.
    m_view = Ref<SceneObject>(shade);

    SceneObject& panel = at(shade, "Panel", kCentre, {0, 0}, kPanelSize);
    Image& face = roundRect(panel, kSlate, 24.0f);
    face.shadowSize = 36.0f;
    face.shadowOffset = {0.0f, 10.0f};
    face.shadowColor = {0.0f, 0.0f, 0.0f, 0.55f};
    face.outlineWidth = 1.5f;
    face.outlineColor = {1.0f, 1.0f, 1.0f, 0.10f};
    // Presses on the panel stay on it, so only a press on the shade closes.
    panel.addComponent<Button>().pressedScale = 1.0f;
    if (star)
        starBadge(panel, kTopLeft, {68, 60}, 64, kAccent, kWhite);
    else
        podium(panel, kTopLeft, {68, 60}, kWhite);
    leftLabel(panel, "Title", title, kTopLeft, {410, 46}, {600, 46}, Text::Font::Heading, 36.0f, kWhite);
    leftLabel(panel, "Subtitle", subtitle, kTopLeft, {410, 84}, {600, 28}, Text::Font::Body, 19.0f, kMuted);
    closeButton(panel, *this);
    return panel;
}

void GameServicesOverlay::showAchievements(const std::string& player,
                                           const std::vector<AchievementRow>& rows) {
    // Counts all rows, also those beyond the twelve tiles, so the subtitle and the bar speak for
    // the full list.
    const size_t unlocked = size_t(
        std::count_if(rows.begin(), rows.end(), [](const AchievementRow& r) { return r.unlockedAt != 0; }));
    SceneObject& panel =
        openView("Achievements", "Achievements",
                 fmt::format("{}  ·  {} of {} unlocked", player, unlocked, rows.size()), true);
    SceneObject& track = at(panel, "Progress", kTop, {0, 128}, {940, 10});
    roundRect(track, {1.0f, 1.0f, 1.0f, 0.10f}, 5.0f);
    Image& fill = roundRect(UiBuilder::fill(track, "Fill"), kAccent, 5.0f);
    fill.fillMethod = Image::FillMethod::Horizontal;
    // An empty list is handled apart because it would divide 0 by 0. With 3 of 12 unlocked the bar
    // is filled to 0.25.
    fill.setFillAmount(rows.empty() ? 0.0f : float(unlocked) / float(rows.size()));
    // Centred at y 400 and 520 high, the grid runs from 140 to 660: it starts below the bar, which
    // ends at 133, and reaches the panel's bottom edge.
    SceneObject& grid = at(panel, "Grid", kTop, {0, 400}, {940, 520});
    for (size_t i = 0; i < rows.size() && i < kGridColumns * kGridRows; ++i)
        achievementTile(grid, i, rows[i]);
    if (rows.empty())
        textAt(grid, "Empty", "This game has no achievements yet.", kCentre, {0, 0}, {800, 40},
               Text::Font::Body, 22.0f, kMuted);
}

void GameServicesOverlay::showLeaderboard(const std::string& title, const std::string& player, bool hasBest,
                                          int64_t best, const std::vector<ScoreRow>& newestFirst) {
    SceneObject& panel = openView("Leaderboard", title, "All time  ·  scores posted from this device", false);

    // The card spans x 50 to 450 and the list beside it 480 to 970, both from y 170 to 610.
    SceneObject& card = at(panel, "Best", kTopLeft, {250, 390}, {400, 440});
    roundRect(card, kTileLit, 20.0f);
    // The rank is a fixed text that goes with having a best score; it is not worked out from the
    // rows.
    textAt(card, "Rank", hasBest ? "#1" : "-", kTop, {0, 70}, {300, 80}, Text::Font::Hud, 72.0f, kGold);
    textAt(card, "Player", player, kTop, {0, 140}, {360, 36}, Text::Font::BodyBold, 26.0f, kWhite);
    textAt(card, "Score", hasBest ? fmt::format("{}", best) : "No score yet", kCentre, {0, 40}, {360, 110},
           Text::Font::Hud, hasBest ? 110.0f : 48.0f, kWhite);
    Text& note =
        textAt(card, "Note", hasBest ? "Your best hunt total" : "Finish a level to post your hunt total",
               kCentre, {0, 150}, {340, 60}, Text::Font::Body, 19.0f, kMuted);
    note.wrap = true;

    SceneObject& list = at(panel, "Recent", kTopLeft, {725, 390}, {490, 440});
    leftLabel(list, "Heading", "RECENT POSTS", kTopLeft, {245, 18}, {490, 30}, Text::Font::BodyBold, 18.0f,
              kMuted);
    // The eighth row is centred at 72 + 48 * 7 = 408 and ends at 429, inside the list's 440; a
    // ninth would end at 477.
    for (size_t i = 0; i < newestFirst.size() && i < kListedScores; ++i) {
        SceneObject& row =
            at(list, fmt::format("Post{}", i), kTopLeft, {245, 72.0f + 48.0f * float(i)}, {490, 42});
        // Compares scores, not posts: a best reached twice lights both rows, and none is lit when
        // the best is not among the listed posts.
        const bool isBest = newestFirst[i].score == best;
        roundRect(row, isBest ? kTileLit : kTile, 10.0f);
        leftLabel(row, "When", localDate(newestFirst[i].at, true), kLeft, {170, 0}, {320, 30},
                  Text::Font::Body, 18.0f, kMuted);
        Text& score = textAt(row, "Score", fmt::format("{}", newestFirst[i].score), kRight, {-70, 0},
                             {120, 34}, Text::Font::Hud, 30.0f, isBest ? kGold : kWhite);
        score.align = Text::Align::Right;
    }
    if (newestFirst.empty())
        leftLabel(list, "Empty", "Nothing posted yet.", kTopLeft, {245, 72}, {490, 30}, Text::Font::Body,
                  19.0f, kMuted);
}

void GameServicesOverlay::close() {
    if (SceneObject* v = m_view.get()) {
        // `close` also runs from the listeners of the view's own buttons. Hiding the view first
        // takes it off the screen even if its destruction takes effect later.
        v->setActive(false);
        Engine::of(*this).destroy(*v);
    }
    // Cleared here so that `view` returns null as soon as the view is closed.
    m_view = nullptr;
}

SceneObject* GameServicesOverlay::view() const {
    return m_view.get();
}

void GameServicesOverlay::notice(const std::string& heading, const std::string& text) {
    // Builds the toast when there is none yet or the earlier one is gone. `at` takes the centre,
    // so half of the 300 by 52 size is added to the wanted corner at 10, 8.
    if (!m_notice.get()) {
        // A slim toast in the top-left corner, as the platforms show theirs: clear of the screens' titles
        // at the top centre and of the banner there.
        SceneObject& pill = at(sceneObject(), "Notice", kTopLeft, {10 + 150, 8 + 26}, {300, 52});
        Image& face = roundRect(pill, kSlate, 26.0f);
        face.shadowSize = 12.0f;
        face.outlineWidth = 1.5f;
        face.outlineColor = kAccent;
        // The face, the badge and both labels all give up presses, so the toast does not block
        // what lies under it.
        face.raycastTarget = false;
        starBadge(pill, kLeft, {27, 0}, 36, kAccent, kWhite);
        leftLabel(pill, "Heading", "", kLeft, {172, -10}, {236, 18}, Text::Font::Body, 13.0f, kMuted)
            .raycastTarget = false;
        Text& line =
            leftLabel(pill, "Text", "", kLeft, {172, 9}, {236, 22}, Text::Font::BodyBold, 17.0f, kWhite);
        line.minFontSize = 11.0f;
        line.raycastTarget = false;
        m_notice = Ref<SceneObject>(pill);
        m_noticeText = Ref<Text>(line);
    }
    // Found by its name, which must stay the one given when the toast was built; the other label
    // has its own reference.
    m_notice->findChild("Heading")->getComponent<Text>()->setText(heading);
    m_noticeText->setText(text);
    m_notice->setActive(true);
    // Set afresh, not added to: a notice that replaces another gets its full time, and notices do
    // not queue.
    m_noticeLeft = kNoticeSeconds;
}

std::string GameServicesOverlay::noticeText() const {
    const SceneObject* pill = m_notice.get();
    // The hidden toast keeps its last text, so whether it is active decides if there is a notice
    // to report.
    return pill && pill->activeSelf() && m_noticeText.get() ? m_noticeText->text() : std::string();
}

void GameServicesOverlay::onUpdate() {
    Engine& engine = Engine::of(*this);
    const float dt = engine.time().unscaledDeltaTime();
    // Once run out, the count stays at or below zero, so the toast is hidden once and not on every
    // later frame.
    if (m_noticeLeft > 0.0f) {
        m_noticeLeft -= dt;
        if (m_noticeLeft <= 0.0f && m_notice.get())
            m_notice->setActive(false);
    }
    if (m_view.get() && engine.input().backKeyDown())
        close();
    // Comes last, so a notice or view opened by the handler is not shortened or closed by the
    // steps above in the same frame.
    if (onFrame)
        onFrame(dt);
}

}  // namespace ww
