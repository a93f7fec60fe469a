<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="caves" tilewidth="32" tileheight="32" spacing="2" margin="1" tilecount="225" columns="15">
 <image source="cavesTiles.png" width="512" height="512" />
 <tile id="140">
  <properties>
   <property name="Type" value="Walkable" />
  </properties>
 </tile>
 <tile id="141">
  <properties>
   <property name="Type" value="Blocked" />
  </properties>
 </tile>
</tileset>
