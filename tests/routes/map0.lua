require "moves"

stretch(function()
    runTo(29.5)
    jumpTo(33.6)
    runTo(43.5)
    doubleJumpTo(46)
    runTo(49.5)
end)

stretch(function()
    runTo(53.6)
    doubleJumpTo(60)
    runTo(77)
    scaleWall("right", 13.3)
    landAt(80)
    runTo(85.5)
end)

stretch(function()
    runTo(94.5)
    repeatUntil(function() return me().y > 13 end, function() steer(96.5) end)
    landAt(102)
    runTo(104.5)
end)

stretch(function() leaveBy("exit") end)
