/*
 * Turns a command line into one PNG of a match or of the menu. The options are parsed into a
 * single struct, checked against each other, and then lead down one of two paths: a match stepped
 * frame by frame until the asked moment, or a menu run that opens panels by taps and calls. Both
 * paths are handed the same draw callback, which paints the engine onto an offscreen canvas while
 * the run still holds it. Either path reports failure by returning false with a text in `problem`,
 * and the PNG is written only after a path has returned true.
 */
#include "app/screenshot_command.h"

#include <cstdio>
#include <functional>
#include <filesystem>
#include <optional>

#include "app/data_folder.h"
#include "app/desktop_flags.h"
#include "app/map_number.h"
#include "bots/match_frames.h"
#include "bots/gift_code_player.h"
#include "bots/item_drop.h"
#include "bots/menu_run.h"
#include "menu/map_board.h"
#include "bots/screen_targets.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "platform/house_ads.h"
#include "platform/player_prefs.h"
#include "services/ads.h"
#include "platform/sdl/offscreen_canvas.h"
#include "render/asset_dirs.h"
#include "render/game_renderer.h"
#include "render/store_notices.h"
#include "scenes/content_dir.h"
#include "scenes/content_error.h"
#include "scenes/game_content.h"
#include "scenes/social_panels.h"
#include "shop/shop_controller.h"
#include "tutorial/tutorial.h"

namespace {

// Goes to stdout for a help request and to stderr after a bad command line. The ranges it names,
// such as items 1 to 8, are enforced separately in ParseShot, so a change to one needs the other.
const char* kUsage =
    "usage: roadguard screenshot --map N --out FILE.png [--difficulty normal|hard|veryHard]\n"
    "                            [--bot reference|idle] [--seed S] [--at SECONDS|end] [--size WxH]\n"
    "                            [--open-gun-menu | --open-pause-panel | --open-shop items|gcoin |\n"
    "                             --tutorial-hand] [--drop-item N] [--tap NAME] [--ads fill|nofill|cancel]\n"
    "                            [--data-dir DIR] [--content DIR] [--remote-config URL]\n"
    "       roadguard screenshot --menu --out FILE.png [--difficulty D] [--map-select N] [--data-dir DIR]\n"
    "                            [--popup daily-gift|quests|achievements|settings | --open-shop items|gcoin | --open-starter-pack]\n"
    "                            [--size WxH] [--content DIR] [--gift-code TEXT | --house-ad KIND]\n"
    "                            [--tap NAME]\n"
    "Plays the match headless to a moment and saves that frame as a PNG, drawn as the window draws it.\n"
    "With --menu it draws the menu as the window shows it with that save (which is only read); with\n"
    "--map-select N the map-select panel open on the board of the difficulty, map N in view; with\n"
    "--popup the map selection open and that popup opened by a tap on its button.\n"
    "  --at SECONDS     game seconds after the match came up (default 0: before the first wave)\n"
    "  --at end         a moment after the match is won or lost, with its panel up\n"
    "  --drop-item N    once an enemy walks the field, opens the item bar and drops item N (1 to 8)\n"
    "                   from it by touches: on the road ahead of the enemies, on a gun place (6) or on\n"
    "                   land (7, 8), or a tap (3, 5); the item guns fire when ready. --at then\n"
    "                   counts from the drop. The save needs that item in stock\n"
    "  --open-gun-menu  then taps the first gun in play and waits for its menu\n"
    "  --open-pause-panel  then presses the pause button and waits for its panel\n"
    "  --open-shop TAB  then opens the shop on its item or Gcoin tab\n"
    "  --tutorial-hand  (map 1) the moment the tutorial's hand first shows, over the first gun placed\n"
    "  --open-starter-pack  (menu) then taps the starter-pack button\n"
    "  --gift-code TEXT  (menu) opens the gift-code popup and types the text into its field\n"
    "  --house-ad KIND  (menu) shows a house ad that fills: interstitial (2.2 s in, closable),\n"
    "                   video (2 s into its countdown) or banner\n"
    "  --tap NAME       (menu) opens the map selection and taps the menu's button of that name;\n"
    "                   (match) taps the object of that name once any panel asked for is up\n"
    "  --ads ANSWER     (match) how the house ads answer (default nofill: no video is offered)\n"
    "  --size WxH       picture size (default 854x480); the screen is scaled to fit\n"
    "  --data-dir DIR   the save to play with (default: a fresh one, removed afterwards)\n";

// The panel slides in and the menu moves up within this many frames (counted in frames: the end of
// a match may stop game time).
constexpr int kSettleFrames = 180;
// Menu steps wait this many frames around a tap, so that a panel has moved before the next lookup
// or the picture. Three times the value (135 frames) is the limit TapMenuButton waits for its
// button.
constexpr int kMenuSettleFrames = 45;

// The menu button that opens the popup of a --popup name; none for an unknown name.
const char* PopupButton(const std::string& popup) {
    // This table serves twice: ParseShot refuses a --popup value that gives null here, and
    // ShowMenu looks up the returned object name. ShowMenu can therefore build its error text from
    // the result without testing for null.
    if (popup == "daily-gift") return "btnDailyGift";
    if (popup == "quests") return "btnDailyQuest";
    if (popup == "achievements") return "btnAchievement";
    if (popup == "settings") return "btnSetting";
    return nullptr;
}

// Everything the command line can ask for. MatchOptions holds what the match runner itself takes;
// the rest only decides when and of what the picture is taken. Empty strings and zeros stand for
// "not asked".
struct ShotOptions {
    MatchOptions match;
    // Counted from the match's start, or from the drop when dropItem is set. Never negative after
    // parsing, and not looked at when atEnd is set.
    double at = 0;
    bool atEnd = false;
    bool openGunMenu = false;
    bool openPausePanel = false;
    std::string openShop;  // "items" or "gcoin"
    bool openStarterPack = false;
    bool tutorialHand = false;
    // Zero means no drop; the parser accepts 1 to 8 only, so zero cannot come from the command
    // line. mapSelect uses zero the same way, with 1 to 37 as its range.
    int dropItem = 0;
    bool menu = false;
    // Kept apart from match.difficulty, which holds a value even when the flag is absent. ShowMenu
    // needs to tell the two cases apart, to pass a difficulty on only when one was asked for.
    bool difficultyGiven = false;
    int mapSelect = 0;
    std::string popup;
    // Optional instead of a plain string because an empty text is accepted as a code to type,
    // which must still open the popup.
    std::optional<std::string> giftCode;
    std::string houseAd;
    std::string tap;
    bool adsGiven = false;
    int width = 854, height = 480;
    std::filesystem::path out;
};

// Splits at the first x, so "854x480" gives 854 and 480. The npos test has to come first: npos + 1
// wraps to 0, and the height would then be read from the whole text. Both sides must lie within 16
// to 8192. On false, w and h may already have been changed.
bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    return x != std::string::npos && desktop_flags::ParseNumber(text.substr(0, x), w) &&
           desktop_flags::ParseNumber(text.substr(x + 1), h) && w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
}

// Returns the first problem found, or nothing when the options fit together. The value handlers
// store first and judge afterwards, and their bool says whether the value was accepted, so `o` may
// hold a refused value when a problem comes back and must not be used then.
std::optional<std::string> ParseShot(const std::vector<std::string>& args, ShotOptions& o) {
    bool mapGiven = false;
    using desktop_flags::ParseNumber;
    const auto problem = desktop_flags::Parse(
        args,
        {{"--map", [&](const std::string& v) { return mapGiven = ParseNumber(v, o.match.map); }},
         {"--difficulty",
          [&](const std::string& v) {
              const auto d = desktop_flags::ParseDifficulty(v);
              if (d) o.match.difficulty = *d;
              o.difficultyGiven = d.has_value();
              return d.has_value();
          }},
         {"--bot", [&](const std::string& v) { return (o.match.bot = v, MakeBot(v) != nullptr); }},
         {"--seed", [&](const std::string& v) { return ParseNumber(v, o.match.seed); }},
         {"--at", [&](const std::string& v) { return v == "end" ? (o.atEnd = true) : ParseNumber(v, o.at) && o.at >= 0; }},
         {"--size", [&](const std::string& v) { return ParseSize(v, o.width, o.height); }},
         {"--out", [&](const std::string& v) { return (o.out = v, !v.empty()); }},
         {"--data-dir", [&](const std::string& v) { return (o.match.dataDir = v, !v.empty()); }},
         {"--content", [&](const std::string& v) { return (o.match.contentDir = v, !v.empty()); }},
         {"--remote-config", [&](const std::string& v) { return (o.match.remoteConfig = v, !v.empty()); }},
         {"--popup",
          [&](const std::string& v) { return (o.popup = v, PopupButton(v) != nullptr); }},
         {"--open-shop", [&](const std::string& v) { return (o.openShop = v, v == "items" || v == "gcoin"); }},
         {"--map-select",
          [&](const std::string& v) { return ParseNumber(v, o.mapSelect) && o.mapSelect >= 1 && o.mapSelect <= 37; }},
         {"--gift-code", [&](const std::string& v) { return (o.giftCode = v, true); }},
         {"--tap", [&](const std::string& v) { return (o.tap = v, !v.empty()); }},
         {"--drop-item", [&](const std::string& v) { return ParseNumber(v, o.dropItem) && o.dropItem >= 1 && o.dropItem <= 8; }},
         {"--ads",
          [&](const std::string& v) {
              // An unknown answer leaves match.ads at its default and makes the handler return
              // false. adsGiven records that the flag was there, since the value alone cannot show
              // it; the check against --menu below needs that.
              const auto answer = engine::ParseAdsAnswer(v);
              if (answer) o.match.ads = *answer;
              return (o.adsGiven = answer.has_value());
          }},
         {"--house-ad",
          [&](const std::string& v) { return (o.houseAd = v, v == "interstitial" || v == "video" || v == "banner"); }}},
        {{"--open-gun-menu", [&] { o.openGunMenu = true; }},
         {"--open-pause-panel", [&] { o.openPausePanel = true; }},
         {"--tutorial-hand", [&] { o.tutorialHand = true; }},
         {"--menu", [&] { o.menu = true; }},
         {"--open-starter-pack", [&] { o.openStarterPack = true; }}});
    // From here on only combinations are checked, as each value has already passed its own test.
    // PlayToMoment and ShowMenu rely on these rules: they do not test again for two panels at
    // once, or for menu options in a match.
    if (problem) return problem;
    if (o.openGunMenu && o.openPausePanel) return "--open-gun-menu and --open-pause-panel are one or the other";
    if (o.tutorialHand && (o.openGunMenu || o.openPausePanel || !o.openShop.empty() || o.menu))
        return "--tutorial-hand goes with no other panel";
    if (o.mapSelect && !o.menu) return "--map-select needs --menu";
    if (o.dropItem && (o.menu || o.tutorialHand || o.atEnd)) return "--drop-item goes with --map and --at SECONDS";
    if (!o.popup.empty() && !o.menu) return "--popup needs --menu";
    if (o.openStarterPack && !o.menu) return "--open-starter-pack needs --menu";
    if (!o.openShop.empty() && (o.openGunMenu || o.openPausePanel || o.openStarterPack))
        return "--open-shop goes with no other panel";
    if ((o.giftCode || !o.houseAd.empty()) && !o.menu) return "--gift-code and --house-ad need --menu";
    if (o.adsGiven && o.menu) return "--ads goes with --map";
    if (o.giftCode && !o.houseAd.empty()) return "--gift-code and --house-ad are one or the other";
    if (o.menu && mapGiven) return "--menu and --map do not go together";
    if (!mapGiven && !o.menu) return "--map is required";
    if (o.out.empty()) return "--out is required";
    return std::nullopt;
}

// Gives the screen point of the first active gun under the gun parent, in child order. That first
// gun decides: if it has no screen point the result is empty, and later guns are not tried. Empty
// as well when there is no MatchInput or no gun parent.
std::optional<engine::Vector3> FirstGunOnScreen() {
    const MatchInput* buttons = MatchInput::instance.get();
    if (!buttons || !buttons->objectGunParent) return std::nullopt;
    for (const engine::GameObject* child : buttons->objectGunParent->children())
        if (child->activeSelf() && child->GetComponent<Gun>()) return ScreenPointOf(*child);
    return std::nullopt;
}

// Calls the controller directly instead of tapping a button, so it works alike in a match and in
// the menu. Without a ShopController it does nothing and reports nothing. The Gcoin tab is chosen
// after the shop has been switched on; "items" needs no second call.
void OpenShop(const std::string& tab) {
    if (!ShopController::instance) return;
    ShopController::instance->OnOffShop(true);
    if (tab == "gcoin") ShopController::instance->OnBuyGcoin();
}

// Taps the shown object of that name where the match draws it.
bool TapNamed(engine::HeadlessRunner& run, const std::string& name) {
    // Looks once and does not wait: an object that is missing, inactive (itself or through a
    // parent) or without a screen point gives false and no tap. The caller picks the frame at
    // which the object should be up.
    const engine::GameObject* target = run.engine().FindByName(name);
    const auto point = target && target->activeInHierarchy() ? ScreenPointOf(*target) : std::nullopt;
    if (!point) return false;
    run.Tap(*point);
    return true;
}

// The --drop-item part of a frame: false when the drop failed or the match ended before it; the
// moment of the drop is kept once it has happened.
bool StepDrop(ItemDrop& drop, std::optional<double>& droppedAt, const MatchFrame& f, std::string& problem) {
    // A match decided before the drop can no longer reach it, so the run stops here with a reason.
    // After the drop the match may end freely, as droppedAt is then set.
    if (f.decided && !droppedAt) {
        problem = "the match ended before the item was dropped";
        return false;
    }
    const ItemDrop::State state = drop.Step(f.run, problem);
    // Only the first frame that reports the drop sets the time. Later frames may report the same
    // state, and overwriting the time would push the --at moment ahead forever.
    if (state == ItemDrop::State::dropped && !droppedAt) droppedAt = f.matchSeconds;
    return state != ItemDrop::State::failed;
}

// Plays to the moment the options name and draws that frame; false when the match never got there.
bool PlayToMoment(const ShotOptions& o, const std::function<void(const engine::Engine&)>& draw, std::string& problem) {
    const auto bot = MakeBot(o.match.bot);
    // Empty while the moment is still awaited. Once set, it counts down the frames until the tap
    // or the picture, and the waiting code further down is not reached again.
    std::optional<int> settleFrames;
    bool drawn = false;
    // Draws inside the frame callback, where the engine is at hand, and returns false so that the
    // same statement also ends the run.
    auto finish = [&](const engine::Engine& e) {
        draw(e);
        drawn = true;
        return false;
    };
    bool tapPending = !o.tap.empty();
    ItemDrop drop(o.dropItem);
    std::optional<double> droppedAt;
    RunMatchFrames(
        o.match, *bot,
        [&](MatchFrame& f) {
            const double now = f.matchSeconds;
            // The count drops by one per frame, so a start value of 180 lets 179 frames pass and
            // goes on in the 180th, while a start value of 1 goes on in the very next frame. It
            // counts frames and not seconds because game time may stand still behind a panel.
            if (settleFrames && --*settleFrames > 0) return true;
            // The named object is tapped only after the first wait, when a panel asked for has
            // come up. The tap starts a second full wait for whatever it opens; with a panel and a
            // tap that makes 180 + 180 frames before the picture.
            if (settleFrames && tapPending) {
                tapPending = false;
                if (!TapNamed(f.run, o.tap)) {
                    problem = "the match shows no " + o.tap + " at that moment";
                    return false;
                }
                settleFrames = kSettleFrames;
                return true;
            }
            if (settleFrames) return finish(f.run.engine());
            // This branch returns in every case, so --at and --tap play no part with
            // --tutorial-hand. The picture is taken in the first frame that finds the hand active,
            // and a match decided before that ends the run with a reason.
            if (o.tutorialHand) {
                if (Tutorial::instance && Tutorial::instance->hand && Tutorial::instance->hand->activeSelf())
                    return finish(f.run.engine());
                if (f.decided) problem = "the tutorial's hand never showed (it shows on map 1)";
                return !f.decided;
            }
            // Until the item has been dropped, nothing below runs, so no panel opens and the --at
            // clock does not start.
            if (o.dropItem && !StepDrop(drop, droppedAt, f, problem)) return false;
            if (o.dropItem && !droppedAt) return true;
            // With --drop-item the seconds count from the drop: dropped at 12.5 with --at 3, the
            // moment comes once matchSeconds reaches 15.5.
            const double since = droppedAt ? now - *droppedAt : now;
            // A match that ends early makes the moment due at once: with --at 30 and a match
            // decided at 20, the picture comes from the end of the match and not from second 30.
            // With --at end only the decision counts.
            const bool due = o.atEnd ? f.decided : (since >= o.at || f.decided);
            // matchSeconds can be below zero before the match is up; such frames are passed over
            // even when `due` holds.
            if (now < 0 || !due) return true;
            // The panels are opened only while the match is undecided. After the end these steps
            // are skipped without an error, and the run goes on to the picture.
            if (o.openGunMenu && !f.decided) {
                const auto gun = FirstGunOnScreen();
                if (!gun) {
                    problem = "no gun is in play at that moment to open the menu of";
                    return false;
                }
                f.run.Tap(*gun);
            }
            if (o.openPausePanel && !f.decided) {
                const MatchInput* buttons = MatchInput::instance.get();
                if (!buttons || !buttons->buttonPause || !TapHudButton(f.run, *buttons->buttonPause)) {
                    problem = "the pause button is not on screen at that moment";
                    return false;
                }
            }
            if (!o.openShop.empty() && !f.decided) OpenShop(o.openShop);
            const bool panelAsked = o.openGunMenu || o.openPausePanel || !o.openShop.empty();
            // With no panel, no tap and no decision to wait for, this very frame is the picture.
            // Otherwise the count starts: 180 frames for a panel, or 1 when only a tap or the end
            // of the match is involved.
            if (!panelAsked && !tapPending && !f.decided) return finish(f.run.engine());
            settleFrames = panelAsked ? kSettleFrames : 1;
            return true;
        },
        [&] { return !settleFrames.has_value(); });
    // Fills in a general reason when the run ended without a picture and no step named its own, so
    // the caller has a text to print with every false.
    if (!drawn && problem.empty()) problem = "the match did not reach that moment";
    return drawn;
}

// Shows the house ad the options name and runs to the moment the picture is taken.
bool ShowHouseAd(MenuRun& menu, const std::string& kind) {
    // Waits for an interstitial and a rewarded video to be ready, whichever kind was asked for.
    // The test includes Ads::instance, so the calls below run only after it was seen to be set.
    const bool loaded = menu.RunUntil(
        [] { return Ads::instance && Ads::instance->CanShowInterstitial() && Ads::instance->IsRewardVideoAvailable(); }, 120);
    if (!loaded) return false;
    if (kind == "interstitial") Ads::instance->ShowInterstitial([] {});
    if (kind == "video") Ads::instance->ShowRewardedVideo([](bool) {});
    if (kind == "banner") Ads::instance->ShowBanner();
    // The time run after the show call fixes what the picture catches: 2.2 seconds for an
    // interstitial, 2 for a video and 0.1 for a banner.
    menu.run().AdvanceSeconds(kind == "interstitial" ? 2.2 : kind == "video" ? 2.0 : 0.1);
    return true;
}

// Opens the map selection (where the canvas buttons show) and taps the button of that name.
bool TapMenuButton(MenuRun& menu, const std::string& name) {
    if (!menu.OpenMapSelect()) return false;
    const auto shown = [&] {
        const engine::GameObject* button = menu.engine().FindByName(name);
        return button && button->activeInHierarchy();
    };
    // The button may appear some frames after the map selection opens, so the lookup is repeated
    // until it is active or the limit is reached. The second lookup, for the tap, runs only when
    // the wait succeeded.
    if (!menu.RunUntil(shown, kMenuSettleFrames * 3) || !menu.Tap(*menu.engine().FindByName(name))) return false;
    menu.run().RunFrames(kMenuSettleFrames);
    return true;
}

// Runs the game into the menu on a copy of the save and draws the frame the options name.
bool ShowMenu(const ShotOptions& o, const std::function<void(const engine::Engine&)>& draw, std::string& problem) {
    const bool adsFill = o.giftCode || !o.houseAd.empty();
    // The always-filling networks are put in place before MenuRun is built, for a gift code as
    // well as for a house ad. The setting is global, which is why the guard below has to undo it.
    if (adsFill) engine::UseAdsNetworks(engine::HouseAdsThatAlwaysFill());
    // Restores the default networks on every way out, early returns and exceptions included. Being
    // declared before `social` and `menu`, it is destroyed after both, so the menu run ends while
    // the networks it started with are still in place.
    struct BackToTheDefaultAds {
        bool on;
        ~BackToTheDefaultAds() {
            if (on) engine::UseAdsNetworks(nullptr);
        }
    } backToTheDefault{adsFill};
    // Friends and the leaderboard come from the save folder, as in the window.
    const LocalSocialServices social(o.match.dataDir, LoadServicesContent(o.match.contentDir / "services.json"));
    MenuRun menu(MenuRun::CopyOfSave(o.match.dataDir), o.match.contentDir,
                 o.difficultyGiven ? std::optional<Difficulty>(o.match.difficulty) : std::nullopt);
    // --map-select and --popup both need the map selection open; anything else starts from the
    // plain menu. The steps below then build on each other in a fixed order, each tapping what the
    // previous one left on screen.
    const bool shown = o.mapSelect || !o.popup.empty() ? menu.OpenMapSelect() : menu.RunToMenu();
    if (!shown) {
        problem = "the menu did not come up";
        return false;
    }
    if (o.mapSelect && MapBoard::instance) MapBoard::instance->BringToDisplay(o.mapSelect);
    if (!o.popup.empty()) {
        const char* button = PopupButton(o.popup);
        menu.run().RunFrames(kMenuSettleFrames);
        const engine::GameObject* target = menu.engine().FindByName(button);
        if (!target || !menu.Tap(*target)) {
            problem = std::string("the menu shows no ") + button;
            return false;
        }
    }
    if (!o.openShop.empty()) OpenShop(o.openShop);
    if (o.openStarterPack) {
        engine::GameObject* button = menu.engine().FindByName("ButtonStarterPack");
        if (!button || !menu.Tap(*button)) {
            problem = "the starter-pack button is not on screen";
            return false;
        }
    }
    // The board settles, the coin label's pop dies down.
    menu.run().RunFrames(kMenuSettleFrames);
    if (o.giftCode) {
        OpenGiftCodePopup(menu);
        TypeGiftCode(menu, *o.giftCode);
    }
    if (!o.tap.empty() && !TapMenuButton(menu, o.tap)) {
        problem = "the menu shows no button " + o.tap;
        return false;
    }
    if (!o.houseAd.empty() && !ShowHouseAd(menu, o.houseAd)) {
        problem = "the house ads did not load";
        return false;
    }
    draw(menu.engine());
    return true;
}

}  // namespace

// Returns 0 when the PNG was written, 2 for a bad command line or map number, and 1 for anything
// that fails later. Only the picture's path or the help text goes to `out`; problems and store
// notices go to `err`.
int RunScreenshotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (desktop_flags::WantsHelp(args)) {
        out << kUsage;
        return 0;
    }
    ShotOptions o;
    if (const auto problem = ParseShot(args, o)) {
        err << "roadguard screenshot: " << *problem << '\n' << kUsage;
        return 2;
    }
    if (o.match.contentDir.empty()) o.match.contentDir = FindContentDir();
    if (const auto problem = MapNumberProblem(o.match.map, o.match.contentDir)) {
        err << "roadguard screenshot: " << *problem << '\n';
        return 2;
    }
    int code = 1;
    try {
        // The folder object lives until the picture is saved, and dataDir is pointed at its path,
        // so both ways of running use the same save, whether it was named or is a scratch one.
        const DataFolder data(o.match.dataDir, DataFolder::Default::scratch);
        o.match.dataDir = data.path();
        engine::sdl::OffscreenCanvas canvas(o.width, o.height);
        std::string problem;
        // Called at most once per command. The notices are drawn after the game so that they lie
        // on top, and their lines are repeated on `err` so that they can be read without opening
        // the picture.
        const auto draw = [&](const engine::Engine& e) {
            GameRenderer renderer(canvas.renderer(), e, FindArtDir());
            renderer.Draw();
            StoreNotices notices(canvas.renderer());
            notices.Update(engine::PlayerPrefs::Store(), e.realTime());
            notices.Draw();
            for (const std::string& line : notices.Lines()) err << "roadguard screenshot: " << line << '\n';
        };
        if (o.menu ? ShowMenu(o, draw, problem) : PlayToMoment(o, draw, problem)) {
            canvas.SavePng(o.out);
            out << o.out.string() << '\n';
            code = 0;
        } else {
            err << "roadguard screenshot: " << problem << '\n';
        }
    } catch (const ContentError& e) {
        err << "roadguard screenshot: bad content:\n" << e.what() << '\n';
    } catch (const std::exception& e) {
        err << "roadguard screenshot: " << e.what() << '\n';
    }
    return code;
}
