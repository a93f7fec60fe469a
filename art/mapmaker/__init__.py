from .level import Level

__all__ = ["Level"]
