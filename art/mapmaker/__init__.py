from .campaign import CampaignLevel
from .level import Level

__all__ = ["CampaignLevel", "Level"]
