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
    drive(24.5, 92)
    runTo(95.3)
    doubleJumpTo(102.5)
    runTo(104.5)
end)

stretch(function()
    drive(108.5, 194)
    runTo(202.5)
end)

stretch(function()
    leaveBy("exit")
end)
