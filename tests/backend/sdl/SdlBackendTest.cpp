#include "backend/sdl/SdlBackend.h"
#include "backend/sdl/AssetLocator.h"
#include "backend/sdl/WindowFit.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/TempDir.h"

namespace {

tn::SdlBackend::Options Headless() {
  tn::SdlBackend::Options o;
  o.headless = true;
  return o;
}

TEST(SdlBackendTest, HeadlessStepsFixedAndPassesInjectedInput) {
  tn::SdlBackend backend(Headless());
  ASSERT_TRUE(backend.ok()) << backend.error();
  EXPECT_DOUBLE_EQ(backend.NextFrameDelta(), 1.0 / 60.0);
  backend.Inject({tn::InputEvent::Type::PointerDown, {10, 20}});
  std::vector<tn::InputEvent> events;
  backend.PollEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].pos, tn::Vec2(10, 20));
  events.clear();
  // The first poll used up the injected event; the list is emptied so this one can show it is not
  // delivered twice.
  backend.PollEvents(events);
  EXPECT_TRUE(events.empty());
  // Headless, no browser starts.
  tn::Device& dev = backend.device();
  EXPECT_TRUE(dev.OpenURL("https://example.org/"));
  EXPECT_EQ(dev.lastOpenedUrl(), "https://example.org/");
  EXPECT_FALSE(dev.OpenURL(""));
  // Never sleeping keeps the screen saver off; the system setting gives it back.
  dev.SetSleepTimeout(-1);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  dev.SetSleepTimeout(-2);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  dev.Vibrate();
  dev.Vibrate();
  EXPECT_EQ(dev.vibrations(), 2);
}

TEST(SdlBackendTest, TurnsWithTheSceneAndScreenshotsTheFrame) {
  tn::test::TempDir dir;
  tn::SdlBackend backend(Headless());
  ASSERT_TRUE(backend.ok());
  tn::DrawList list;
  list.clearColor = tn::Color::Hex(0x336699);
  backend.Present(list);
  EXPECT_EQ(backend.outputSize().x, 540);
  // A landscape list turns the output: 1920 × 1080 is halved to 960 × 540.
  list.width = 1920;
  list.height = 1080;
  backend.Present(list);
  EXPECT_EQ(backend.outputSize().x, 960);
  EXPECT_EQ(backend.outputSize().y, 540);
  ASSERT_TRUE(backend.SaveScreenshot(list, dir / "shot.png"));
  SDL_Surface* shot = IMG_Load((dir / "shot.png").c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 960);
  // In RGB24 the bytes lie as red, green, blue whatever format the file loaded in. The address
  // below is row 270, column 480, the picture's middle; rows are stepped by pitch because they may
  // be padded.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
  const Uint8* px = static_cast<const Uint8*>(rgb->pixels) + 270 * rgb->pitch + 480 * 3;
  EXPECT_EQ(px[0], 0x33);
  EXPECT_EQ(px[1], 0x66);
  EXPECT_EQ(px[2], 0x99);
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(shot);
  EXPECT_FALSE(backend.SaveScreenshot(list, dir / "no/such/dir/shot.png"));
}

TEST(SdlBackendTest, WindowOnTheDummyDriverDrawsAndTogglesFullscreen) {
  // The windowed path, without a display: SDL's dummy driver gives a window surface.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  tn::test::TempDir dir;
  {
    tn::SdlBackend backend(tn::SdlBackend::Options{});
    ASSERT_TRUE(backend.ok()) << backend.error();
    // The dummy display is 1024 × 768: the 540 × 960 window shrinks to fit it, with
    // room for a title bar, keeping its aspect.
    EXPECT_LE(backend.outputSize().y, 768 - tn::WindowFit::kGuessedFrame.top);
    EXPECT_NEAR(backend.outputSize().x * 16.0 / 9.0, backend.outputSize().y, 2.0);
    tn::DrawList list;
    backend.Present(list);
    backend.ToggleFullscreen();
    backend.ToggleFullscreen();
    std::vector<tn::InputEvent> events;
    backend.PollEvents(events);
    EXPECT_TRUE(backend.SaveScreenshot(list, dir / "w.png"));
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
}

// A window has the first screen's full-screen pictures rasterised while it opens, at
// the very size the first frames draw them: no other raster of them is made.
TEST(SdlBackendTest, TheFirstPicturesAreRasterisedAtTheirDrawnSize) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  tn::test::TempDir dir;
  std::filesystem::create_directories(dir / "Sprite");
  std::ofstream(dir / "Sprite/bg.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='16'>"
                                          "<rect width='9' height='16' fill='#3080c0'/></svg>";
  {
    tn::SdlBackend::Options o;
    o.assets = tn::FolderAssetLookup(dir.path());
    o.firstPictures = {"Sprite/bg"};
    tn::SdlBackend backend(o);
    ASSERT_TRUE(backend.ok()) << backend.error();
    tn::DrawList list;
    tn::DrawItem bg;
    bg.sprite = "Sprite/bg";
    bg.center = {540, 960};
    bg.size = {1080, 1920};
    list.items.push_back(bg);
    for (int f = 0; f < 2000 && !backend.stats().showedContent(); ++f) backend.Present(list);
    ASSERT_TRUE(backend.stats().showedContent());
    // A busy machine can end the held frames before the workers finish: wait for the
    // raster itself, not for a number of frames.
    for (int f = 0; f < 100000 && backend.textureCache()->Rasters("Sprite/bg").empty(); ++f) {
      backend.Present(list);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int f = 0; f < 5; ++f) backend.Present(list);
    const SDL_Point out = backend.outputSize();
    using Sizes = std::vector<std::pair<int, int>>;
    EXPECT_EQ(backend.textureCache()->Rasters("Sprite/bg"), (Sizes{{out.x, out.y}}));
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlBackendTest, ARememberedWindowThatNoLongerFitsIsCorrectedAndAFullscreenSizeNeverKept) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  tn::test::TempDir dir;
  const std::string file = dir / "window.ini";
  // A size from a larger screen, above and left of this one (the dummy display is
  // 1024 × 768).
  tn::WindowState big;
  big.SetSize(1024, 1280);
  big.x = -300;
  big.y = -76;
  ASSERT_TRUE(big.Save(file));
  {
    tn::SdlBackend::Options o;
    o.windowStateFile = file;
    tn::SdlBackend backend(o);
    ASSERT_TRUE(backend.ok()) << backend.error();
    backend.ToggleFullscreen();
    backend.ToggleFullscreen();
  }
  tn::WindowState kept = tn::WindowState::Load(file);
  EXPECT_LE(kept.height, 768 - tn::WindowFit::kGuessedFrame.top);
  EXPECT_NEAR(static_cast<double>(kept.width) / kept.height, 9.0 / 16.0, 0.01) << "shrunk to the game's shape";
  ASSERT_TRUE(kept.x && kept.y);
  EXPECT_GE(*kept.x, 0);
  EXPECT_GE(*kept.y, tn::WindowFit::kGuessedFrame.top);
  EXPECT_LE(*kept.x + kept.width, 1024);
  EXPECT_FALSE(kept.fullscreen);
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
}

// A window manager that will not turn the window (a tiled or maximised window): the
// landscape scene is drawn whole at its own aspect with bars above and below, and a
// click maps through the same letterbox.
TEST(SdlBackendTest, AWindowThatRefusesToTurnLetterboxesTheSceneAndTheInput) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  tn::test::TempDir dir;
  {
    tn::SdlBackend backend(tn::SdlBackend::Options{});
    ASSERT_TRUE(backend.ok()) << backend.error();
    SDL_SetWindowMinimumSize(backend.window(), 540, 960);
    SDL_SetWindowMaximumSize(backend.window(), 540, 960);
    tn::DrawList list;
    list.width = 1920;
    list.height = 1080;
    list.clearColor = tn::Color::Hex(0x336699);
    tn::DrawItem room;
    room.center = {960, 540};
    room.size = {1920, 1080};
    room.color = tn::Color::Hex(0xff00ff);
    list.items.push_back(room);
    backend.Present(list);
    EXPECT_EQ(backend.outputSize().x, 540);
    EXPECT_EQ(backend.outputSize().y, 960);
    ASSERT_TRUE(backend.SaveScreenshot(list, dir / "shot.png"));
    SDL_Surface* shot = IMG_Load((dir / "shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
    auto red = [rgb](int x, int y) { return static_cast<const Uint8*>(rgb->pixels)[y * rgb->pitch + x * 3]; };
    // 1920 × 1080 at 540 px wide is 303.75 px tall, from y 328.1 to 631.9.
    for (int y : {0, 320, 640, 959}) EXPECT_EQ(red(270, y), 0) << "bar at " << y;
    for (int y : {332, 480, 628}) EXPECT_EQ(red(0, y), 0xff) << "scene at " << y;
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(shot);

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = SDL_PRESSED;
    click.button.x = 135;
    click.button.y = 404;
    SDL_PushEvent(&click);
    std::vector<tn::InputEvent> events;
    backend.PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].pos.x, 480, 1);
    EXPECT_NEAR(events[0].pos.y, (404 - 328.125) / 0.28125, 1);
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
