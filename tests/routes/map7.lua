require "moves"

local function drive(from, to)
    board(from)
    reflex = function() key("shoot", true) end
    driveTo(to, 7)
    reflex = nil
    letGo()
    tap("jump")
    landAt(to + 2)
end

stretch(function()
    drive(14.5, 94)
    runTo(98.5)
end)

stretch(function()
    drive(104.5, 192)
    runTo(196.5)
end)

stretch(function()
    runTo(202)
    jumpTo(203.6)
    leaveBy("exit")
end)
