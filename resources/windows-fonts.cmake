# The CJK fonts the Windows build ships beside the programs (Windows has neither): the form's and
# the message boxes'. The tests under Wine use the same two.
include_guard(GLOBAL)
set(PL_WINDOWS_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc CACHE FILEPATH
  "The CJK font shipped with the Windows build")
set(PL_WINDOWS_FONT_LICENCE /usr/share/doc/fonts-wqy-microhei/copyright CACHE FILEPATH
  "The shipped font's licence")
set(PL_WINDOWS_COLUMN_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc CACHE FILEPATH
  "The CJK font of the message boxes, whose Chinese glyphs are two Latin cells wide")
set(PL_WINDOWS_COLUMN_FONT_LICENCE /usr/share/doc/fonts-noto-cjk/copyright CACHE FILEPATH
  "The message boxes' font's licence")
