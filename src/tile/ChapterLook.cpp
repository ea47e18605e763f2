/*
 * Applies a chapter's look in one pass and leaves the banner to a routine that scales it in, holds
 * it and scales it out. The theme goes into the shared Config, the rest to objects of this scene.
 */
#include "tile/ChapterLook.h"

#include <string>

#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/Config.h"
#include "shell/kit/Widget.h"
#include "tile/Chapters.h"
#include "tile/HardLevels.h"

void ChapterLook::Apply(int level) {
  const Chapters::Chapter chapter = Chapters::Of(level);
  Config::currTheme = chapter.theme;
  if (background) background->sprite = chapter.background;
  Widget::SetShown(hardMark.get(), HardLevels::IsHard(level));
  tn::GameObject* b = banner.get();
  if (!b) return;
  // Hidden before the check below, so a level inside a chapter shows no banner left on by the
  // scene.
  Widget::SetShown(b, false);
  if (!Chapters::Begins(level)) return;
  Widget::SetText(b->Find("Chapter"), "Chapter " + std::to_string(chapter.number));
  Widget::SetText(b->Find("Name"), chapter.name);
  StartRoutine(BannerRoutine());
}

tn::Routine ChapterLook::BannerRoutine() {
  tn::GameObject* b = banner.get();
  Widget::SetShown(b, true);
  b->transform().SetLocalScale(0.6f);
  tn::DOScale(b->transform(), 1.0f, kBannerIn).SetEase(tn::Ease::OutBack);
  co_await tn::WaitSeconds(kBannerIn + kBannerHold);
  // The banner may be destroyed during a wait, so the reference is tested before b is used again.
  if (!banner) co_return;
  tn::DOScale(b->transform(), 0.0f, kBannerOut).SetEase(tn::Ease::InBack);
  co_await tn::WaitSeconds(kBannerOut);
  if (banner) Widget::SetShown(banner.get(), false);
}
