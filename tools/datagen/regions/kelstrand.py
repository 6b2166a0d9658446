def build(reg, features, used): pass
