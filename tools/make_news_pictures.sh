#!/usr/bin/env bash
# Regenerates every picture of the news screen (assets/top_work_news/ and, through
# tools/make_dump_gif.sh, assets/dump.gif) from the application itself: the in-memory store with
# the sample habits, offscreen, in Russian like the announcements. Animated pictures are frames
# of the screenshot tool put together by the GIF tool. Pictures are kept small: a narrow window,
# lossy WebP, few frames and a limited palette.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh topwork_screenshot topwork_gif >/dev/null
out=assets/top_work_news
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
mkdir -p "$out"
failed=0

# shot <file> <screenshot options...>: the defaults are overridden by later options.
shot() {
  local file=$1 quality=()
  shift
  [[ $file == *.webp ]] && quality=(--quality 55)
  QT_QPA_PLATFORM=offscreen build/topwork_screenshot --out "$file" --demo --lang ru \
    --size 360x560 --wait 1200 "${quality[@]}" "$@" >/dev/null 2>&1 || {
    echo "failed: $file $*" >&2
    failed=1
  }
}

# gif <file> <width> <frame:ms>...
gif() {
  local file=$1 width=$2
  shift 2
  build/topwork_gif --out "$file" --width "$width" --palette median "$@"
}

# The first sample habit, whose card the animations act on.
card=-1

# Desktop windows, wide like a computer's.
shot $out/windows.webp --route / --size 640x400 --scheme 0
shot $out/linux.webp --route / --size 640x400 --scheme 5 --theme dark
shot $out/app_widget.webp --route / --density 0 --scheme 2 --top 420
shot $out/stories.png --route /stories_list --top 420
shot $out/habit_scrips.webp --route /statistic --top 420
shot $out/hiden_motivational_phrase.webp --route /save_habit --click hidden_letters --scheme 9
shot $out/monochrome_background.webp --route /save_habit --click gradient_5 --scheme 4
shot $out/steps_count.webp --route /save_habit --click steps_count_popup --theme dark
shot $out/notification_action.webp --route / --theme dark --scheme 7 --top 420
shot $out/change_start_date.webp --route /save_habit --scheme 1
shot $out/set_of_reading_people.webp --route /future_habits --scheme 9 --top 420
shot $out/dense_habits.webp --route /settings --scheme 3
shot $out/disabling_notifications.webp --route / --density 0 --theme dark --top 420
shot $out/period_dows.webp --route /save_habit --click periodType --click periodTypeItem_1 \
  --theme dark --scheme 3
shot $out/change_period.webp --route /save_habit --click periodType --scheme 6
shot $out/skip_days.webp --route / --scheme 6 --top 420
shot $out/reordering.webp --route /reordering --top 420
shot $out/periodicity.webp --route /save_habit --click periodType --theme dark --scheme 10
shot $out/reminders.webp --route /save_habit --scheme 8 --theme dark --top 420
shot $out/half_year.webp --route /about --scheme 11 --top 420
shot $out/pdf_tracker.png --route /statistic --theme dark --scheme 12 --top 420
shot $out/rainbow_gradient.webp --route /save_habit --click gradient_9 --theme dark --scheme 13
shot $out/color_scheme.webp --route /settings --click color_scheme
shot $out/letters_21.webp --route /save_habit --click letters_popup --scheme 2
shot $out/beta_testing.webp --route / --scheme 11 --top 420
shot $out/demo_web_site.webp --route /about --size 640x400 --theme dark
shot $out/future_habits.webp --route /future_habits --theme dark --top 420
shot $out/telegram.webp --route /feedback --scheme 1 --top 420
shot $out/web_site.webp --route /news --size 640x400

# Collapsing and expanding a habit card.
shot "$frames/expand1.png" --route / --top 480
shot "$frames/expand2.png" --route / --top 480 --click "expand_habit_$card"
shot "$frames/expand3.png" --route / --top 480 --click "expand_habit_$card" \
  --click "expand_habit_$card"
gif $out/expand_habit.gif 240 "$frames/expand1.png:1500" "$frames/expand2.png:1500" \
  "$frames/expand3.png:1500"

# Choosing among the period kinds.
shot "$frames/period1.png" --route /save_habit --top 480
shot "$frames/period2.png" --route /save_habit --top 480 --click periodType
shot "$frames/period3.png" --route /save_habit --top 480 --click periodType \
  --click periodTypeItem_2
shot "$frames/period4.png" --route /save_habit --top 480 --click periodType \
  --click periodTypeItem_1
gif $out/flexible_periodicity.gif 240 "$frames/period1.png:1200" "$frames/period2.png:1500" \
  "$frames/period3.png:1500" "$frames/period4.png:1500"

tools/make_dump_gif.sh

du -cb $out/* assets/dump.gif | tail -1
exit $failed
