-- The whole game, from the splash screen to the credits.
require "moves"

local LAST_LEVEL = 17

repeatUntil(function() return game().scene == "MainMenu" end)
repeatUntil(function() return game().scene == "MainLayer" end, function() tap("jump") end)

for number = 0, LAST_LEVEL do
    if game().level ~= "map" .. number .. ".tmx" then fail("not in level " .. number) end
    print(("map%d starts with life %g and %s"):format(number, me().life, me().weapon or "no weapon"))
    require("map" .. number)
end

if game().scene ~= "AboutMenu" then fail("the credits did not begin") end
