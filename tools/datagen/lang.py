"""The language packs: the English pack with every section and key, and a
partial French one."""
import menus
import perks

# The language names, which are also the packs' ids and folder names.
ENGLISH = "English"
FRENCH = "Français"


def english_pack(entities):
    return [
        ("general", [("language", ENGLISH), ("version", "1.0.0"), ("author", "Merle Tannhaus"),
                     ("email", "translations@zorvat.example"), ("website", "www.zorvat.example/en")]),
        ("entities", entities),
        ("ui", [("FileNotFound", "The following file is missing: %s\\nThe program cannot continue."),
                ("FileNotFoundCaption", "Error"),
                ("ComboBoxPrompt", "------------ Please select ------------"),
                ("InfoButtonToolTip", "Shows information about the selected entity.")]),
        ("menus", menus.english()),
        ("frmFind", [("caption", "Find"), ("searchfor", "Search for:"), ("options", "Options"),
                     ("searchinnames", "Search in &names"), ("searchindescriptions", "Search in &descriptions"),
                     ("buttonfind", "&Find"), ("buttoncancel", "&Cancel"),
                     ("notfoundmessage", "The search term \"%s\" could not be found!"),
                     ("notfoundcaption", "Search finished"),
                     # quoted: the header begins with a blank, as the German one does
                     ("SearchResult", "\" Search result for: %s\"")]),
        ("frmInfo", [("buttonclose", "&Close")]),
        ("frmPerks", [("caption", "Teachers of perks in %s"), ("root", "Teachers in %s")]
         + [(key, en) for key, en, _ in perks.CATEGORIES]
         + [(p[3], p[4]) for p in perks.PERKS]
         + [("ButtonShow", "&Show"), ("ButtonCancel", "&Cancel"),
            ("HalvenorTeachersFor", "Halvenor: Teachers of"), ("KelstrandTeachersFor", "Kelstrand: Teachers of"),
            ("DurashiTeachersFor", "Durashi: Teachers of")]),
        ("frmLang", [("caption", "Choose language"), ("availablelangs", "Available languages"),
                     ("currentlang", "Current language"), ("author", "Author:"), ("email", "eMail:"),
                     ("website", "Website:"), ("buttonselect", "&Select"), ("buttoncancel", "&Cancel"),
                     ("savefailed", "The language choice could not be saved:\\n%s")]),
        ("frmExtras", [("caption", "Extras"), ("btnSelect", "&Select"), ("btnCancel", "&Cancel"),
                       ("PerksViewer", "Perk overview"), ("Spellbook", "Spell book"), ("Cheats", "Cheat list"),
                       ("ReputationList", "Reputation list"), ("ArmorList", "Armour list"),
                       ("PlantList", "Plants and herbs"), ("TeleporterStones", "Teleporter stones")]),
        ("frmPrint", [("caption", "Print map"), ("label", "Printer:"), ("optionlandscape", "&Landscape"),
                      ("optionportrait", "P&ortrait"), ("buttonprint", "&Print"), ("buttoncancel", "&Cancel")]),
        ("frmAbout", [("caption", "About"),
                      ("description", "Interactive maps of the world of Sarnholt 3: every person, creature, "
                                      "plant and treasure at a glance."),
                      ("email", "eMail:"), ("website", "Website:"),
                      ("disclaimer", "This program is free of charge. It may be passed on unchanged; it may "
                                     "not be sold. Use at your own risk."),
                      ("sources", "The map information was gathered by players of Sarnholt 3 and checked "
                                  "in the game."),
                      ("thanksto", "Thanks to all testers, translators and the Vantrel board community.")]),
    ]


def french_pack(reg):
    words = [("Varnholm", "Varnholm"), ("Brunnenwirt Oskar", "Oskar l'aubergiste"),
             ("Meister Harlund", "Maître Harlund"), ("Wolfsrudel", "Meute de loups"), ("Keiler", "Sanglier"),
             ("Drachenwurzel", "Racine de dragon"), ("Heiltrank", "Potion de soin"),
             ("Teleportstein", "Pierre de téléportation"), ("Tempel von", "Temple de")]
    names = list(reg.entities)
    for key, _ in words[:-1]:
        if key not in reg.entities and key not in reg.families:
            raise ValueError(f"fr: {key} is no entity")
        # A key serves every name it begins; here only its own numbered or
        # named kin.
        for other in names:
            if other.startswith(key) and other != key and not other.startswith(key + " "):
                raise ValueError(f"fr: {key} would also translate {other}")
    return [
        ("general", [("language", FRENCH), ("version", "0.9"), ("author", "Aurélie Marchand"),
                     ("email", "fr@zorvat.example"), ("website", "www.zorvat.example/fr")]),
        ("entities", words),
        ("menus", menus.french()),
    ]
