"""The five settings: what a level gets unless it says otherwise. Their pictures are drawn in art/scenery/."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Setting:
    name: str
    number: int
    sky: tuple
    ambient: tuple
    weather: str
    far_density: float

    def map_properties(self):
        return {
            "bkgColor": self.sky,
            "ambientColor": self.ambient,
            "weather": self.weather,
            "backgroundMusic": f"{self.name}Theme.mp3",
            "backgroundImageBack": f"bkg{self.number}Back.png",
            "backgroundImageFront": f"bkg{self.number}Front.png",
            "terrainTexture": f"terrain{self.number}.png",
        }


SETTINGS = {
    setting.name: setting
    for setting in (
        Setting("forest", 0, sky=(0.7, 0.85, 0.75), ambient=(0.8, 0.8, 0.76), weather="wind", far_density=1.0),
        Setting("caves", 1, sky=(0.12, 0.07, 0.12), ambient=(0.56, 0.5, 0.54), weather="", far_density=0.5),
        Setting("snow", 2, sky=(0.7, 0.8, 0.95), ambient=(0.74, 0.77, 0.8), weather="snow", far_density=0.0),
        Setting("factory", 3, sky=(0.2, 0.15, 0.12), ambient=(0.62, 0.59, 0.56), weather="", far_density=0.6),
        Setting("fortress", 4, sky=(0.06, 0.08, 0.2), ambient=(0.7, 0.7, 0.86), weather="", far_density=0.0),
    )
}
