function onPlayerEnter()
    if not hasItemWithName("Jet pack") then equipItemWithID(createObject("JetPack"):getID()) end
end
