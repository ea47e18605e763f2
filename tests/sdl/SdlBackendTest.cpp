/*
 * Exercises the SDL backend in headless mode, from injected input to drawn pixels. Each test
 * builds its own backend and requires ok() before using it. The second test presents a draw list,
 * saves it as a PNG and reads that back with SDL_image.
 */
#include "backend/sdl/SdlBackend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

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
  // The second poll must come back empty: an injected event is delivered once.
  backend.PollEvents(events);
  EXPECT_TRUE(events.empty());
  // Headless, no browser starts.
  EXPECT_TRUE(backend.device().OpenURL("https://example.org/"));
  EXPECT_EQ(backend.device().lastOpenedUrl(), "https://example.org/");
}

TEST(SdlBackendTest, TurnsWithTheSceneAndScreenshotsTheFrame) {
  tn::test::TempDir dir;
  tn::SdlBackend backend(Headless());
  ASSERT_TRUE(backend.ok());
  tn::DrawList list;
  list.clearColor = tn::Color::Hex(0x336699);
  backend.Present(list);
  EXPECT_EQ(backend.outputSize().x, 540);
  list.width = 1920;
  list.height = 1080;
  // The output follows the shape of the list: 1920x1080 comes out at half size, 960x540.
  backend.Present(list);
  EXPECT_EQ(backend.outputSize().x, 960);
  EXPECT_EQ(backend.outputSize().y, 540);
  ASSERT_TRUE(backend.SaveScreenshot(list, dir / "shot.png"));
  SDL_Surface* shot = IMG_Load((dir / "shot.png").c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 960);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
  // Byte offset of the centre pixel (480, 270). Rows step by pitch, which may include padding, and
  // RGB24 takes three bytes per pixel.
  const Uint8* px = static_cast<const Uint8*>(rgb->pixels) + 270 * rgb->pitch + 480 * 3;
  EXPECT_EQ(px[0], 0x33);
  EXPECT_EQ(px[1], 0x66);
  EXPECT_EQ(px[2], 0x99);
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(shot);
  EXPECT_FALSE(backend.SaveScreenshot(list, dir / "no/such/dir/shot.png"));
}

}  // namespace
