"""The language packs, English and French, each with every section and key."""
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
         + [(key, en) for key, en, _, _ in perks.CATEGORIES]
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


def french_pack(entities):
    return [
        ("general", [("language", FRENCH), ("version", "1.0.0"), ("author", "Aurélie Marchand"),
                     ("email", "fr@zorvat.example"), ("website", "www.zorvat.example/fr")]),
        ("entities", entities),
        ("ui", [("FileNotFound", "Le fichier suivant est introuvable : %s\\nLe programme ne peut pas continuer."),
                ("FileNotFoundCaption", "Erreur"),
                ("ComboBoxPrompt", "---------- Veuillez choisir ----------"),
                ("InfoButtonToolTip", "Affiche des informations sur l'élément choisi.")]),
        ("menus", menus.french()),
        ("frmFind", [("caption", "Rechercher"), ("searchfor", "Rechercher :"), ("options", "Options"),
                     ("searchinnames", "Chercher dans les &noms"),
                     ("searchindescriptions", "Chercher dans les &descriptions"),
                     ("buttonfind", "&Rechercher"), ("buttoncancel", "&Annuler"),
                     ("notfoundmessage", "Le terme « %s » est introuvable !"),
                     ("notfoundcaption", "Recherche terminée"),
                     # quoted: the header begins with a blank, as the German one does
                     ("SearchResult", "\" Résultat de la recherche : %s\"")]),
        ("frmInfo", [("buttonclose", "&Fermer")]),
        ("frmPerks", [("caption", "Maîtres des talents en %s"), ("root", "Maîtres en %s")]
         + [(key, fr) for key, _, _, fr in perks.CATEGORIES]
         + [(p[3], perks.FRENCH[p[3]]) for p in perks.PERKS]
         + [("ButtonShow", "A&fficher"), ("ButtonCancel", "&Annuler"),
            ("HalvenorTeachersFor", "Halvenor : maîtres du talent"),
            ("KelstrandTeachersFor", "Kelstrand : maîtres du talent"),
            ("DurashiTeachersFor", "Durashi : maîtres du talent")]),
        ("frmLang", [("caption", "Choisir la langue"), ("availablelangs", "Langues disponibles"),
                     # the chooser's labels are narrow: "Site web :" would touch the address
                     ("currentlang", "Langue actuelle"), ("author", "Auteur :"), ("email", "Courriel :"),
                     ("website", "Site :"), ("buttonselect", "&Choisir"), ("buttoncancel", "&Annuler"),
                     ("savefailed", "Le choix de la langue n'a pas pu être enregistré :\\n%s")]),
        ("frmExtras", [("caption", "Extras"), ("btnSelect", "&Choisir"), ("btnCancel", "&Annuler"),
                       ("PerksViewer", "Aperçu des talents"), ("Spellbook", "Livre des sorts"),
                       ("Cheats", "Codes de triche"), ("ReputationList", "Liste de réputation"),
                       ("ArmorList", "Liste des armures"), ("PlantList", "Plantes et herbes"),
                       ("TeleporterStones", "Pierres de téléportation")]),
        ("frmPrint", [("caption", "Imprimer la carte"), ("label", "Imprimante :"), ("optionlandscape", "&Paysage"),
                      ("optionportrait", "P&ortrait"), ("buttonprint", "&Imprimer"), ("buttoncancel", "&Annuler")]),
        ("frmAbout", [("caption", "À propos de"),
                      ("description", "Cartes interactives du monde de Sarnholt 3 : chaque personnage, créature, "
                                      "plante et trésor d'un seul coup d'œil."),
                      ("email", "Courriel :"), ("website", "Site web :"),
                      ("disclaimer", "Ce programme est gratuit. Il peut être transmis tel quel, mais pas vendu. "
                                     "Vous l'utilisez à vos propres risques."),
                      ("sources", "Les informations des cartes ont été rassemblées par des joueurs de Sarnholt 3 "
                                  "et vérifiées dans le jeu."),
                      ("thanksto", "Merci à tous les testeurs, à tous les traducteurs et à la communauté du forum "
                                   "Vantrel.")]),
    ]
