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
    drive(24.5, 98)
    runTo(104.5)
end)

stretch(function()
    drive(108.5, 194)
    runTo(202.5)
end)

stretch(function()
    leaveBy("exit")
end)
