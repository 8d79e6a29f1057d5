<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied %1 — paste it with Ctrl+Shift+V</source>
        <translation>%1 copié — collez-le avec Ctrl+Maj+V</translation>
    </message>
    <message>
        <source>Copied %1 — paste it with Ctrl+V</source>
        <translation>%1 copié — collez-le avec Ctrl+V</translation>
    </message>
    <message>
        <source>Click to let Zembril paste for you</source>
        <translation>Cliquez pour que Zembril colle à votre place</translation>
    </message>
    <message>
        <source>Click to choose another shortcut</source>
        <translation>Cliquez pour choisir un autre raccourci</translation>
    </message>
    <message>
        <source>The folder is read-only: kept until Zembril quits</source>
        <translation>Le dossier est en lecture seule&#xa0;: conservés jusqu’à la fermeture de Zembril</translation>
    </message>
    <message>
        <source>The disk is full: kept until Zembril quits</source>
        <translation>Le disque est plein&#xa0;: conservés jusqu’à la fermeture de Zembril</translation>
    </message>
    <message>
        <source>Kept until Zembril quits; the log says why</source>
        <translation>Conservés jusqu’à la fermeture de Zembril&#xa0;; le journal en donne la raison</translation>
    </message>
    <message>
        <source>Settings and recent emoji can&apos;t be saved</source>
        <translation>Impossible d’enregistrer les paramètres et les émojis récents</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Open the picker, or close it when it is open. Starts Zembril when it is not running.</source>
        <translation>Ouvrir le sélecteur, ou le fermer s’il est ouvert. Lance Zembril s’il n’est pas déjà lancé.</translation>
    </message>
    <message>
        <source>Open the settings. Starts Zembril when it is not running.</source>
        <translation>Ouvrir les paramètres. Lance Zembril s’il n’est pas déjà lancé.</translation>
    </message>
    <message>
        <source>End the running Zembril.</source>
        <translation>Quitter le Zembril en cours d’exécution.</translation>
    </message>
    <message>
        <source>Also print warnings and errors on the terminal (they always go to the log).</source>
        <translation>Afficher aussi les avertissements et les erreurs dans le terminal (ils vont toujours dans le journal).</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray. Its global shortcut opens a picker
over the application you are typing in; type to search, and Return
pastes the emoji there.</source>
        <translation>Un sélecteur d’émojis dans la zone de notification. Son raccourci global
ouvre un sélecteur par-dessus l’application où vous écrivez&#x202f;; tapez pour
chercher, et Entrée y colle l’émoji.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation>--toggle, --settings et --quit ne peuvent pas être combinés.</translation>
    </message>
    <message>
        <source>Usage: zembril [--toggle | --settings | --quit] [--verbose]</source>
        <translation>Utilisation&#xa0;: zembril [--toggle | --settings | --quit] [--verbose]</translation>
    </message>
</context>
<context>
    <name>CopyableLineView</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
</context>
<context>
    <name>HotkeyBinding</name>
    <message>
        <source>Sway runs global shortcuts itself: add this line to your sway configuration, then reload it.</source>
        <translation>Sway gère lui-même les raccourcis globaux&#x202f;: ajoutez cette ligne à votre configuration de sway, puis rechargez-la.</translation>
    </message>
    <message>
        <source>Copy Shortcut Line for Sway</source>
        <translation>Copier la ligne du raccourci pour Sway</translation>
    </message>
    <message>
        <source>This desktop runs global shortcuts itself: in its keyboard settings, make %1 run this command.</source>
        <translation>Ce bureau gère lui-même les raccourcis globaux&#x202f;: dans ses réglages du clavier, faites lancer cette commande par %1.</translation>
    </message>
    <message>
        <source>Copy Shortcut Command</source>
        <translation>Copier la commande du raccourci</translation>
    </message>
    <message>
        <source>The shortcut is added to GNOME’s keyboard shortcuts.</source>
        <translation>Le raccourci est ajouté aux raccourcis clavier de GNOME.</translation>
    </message>
    <message>
        <source>Zembril added %1 to GNOME’s keyboard shortcuts (Settings › Keyboard), where it runs this command.</source>
        <translation>Zembril a ajouté %1 aux raccourcis clavier de GNOME (Paramètres › Clavier), où il lance cette commande.</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderPanel</name>
    <message>
        <source>Press new shortcut…  (Esc to cancel)</source>
        <translation>Appuyez sur le nouveau raccourci…  (Échap pour annuler)</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
</context>
<context>
    <name>HotkeyRule</name>
    <message>
        <source>Every app needs %1: add Ctrl, Alt or Super</source>
        <translation>Toutes les applications utilisent %1&#xa0;: ajoutez Ctrl, Alt ou Super</translation>
    </message>
    <message>
        <source>%1 is a command every app uses: add Alt or Super</source>
        <translation>%1 est une commande de toutes les applications&#xa0;: ajoutez Alt ou Super</translation>
    </message>
    <message>
        <source>%1 is used by another app</source>
        <translation>%1 est déjà utilisé par une autre application</translation>
    </message>
</context>
<context>
    <name>KGlobalAccelShortcuts</name>
    <message>
        <source>Open the Emoji Picker</source>
        <translation>Ouvrir le sélecteur d’émojis</translation>
    </message>
</context>
<context>
    <name>NoticePanel</name>
    <message>
        <source>Zembril Notice</source>
        <translation>Avis de Zembril</translation>
    </message>
</context>
<context>
    <name>PastePermission</name>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The code of this translation&apos;s language as its file is named (de, pt_BR): the help page that goes with it is help/allow-pasting.&lt;code&gt;.html.</extracomment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>PastePermissionPrompt</name>
    <message>
        <source>This X display has no XTEST extension, which Zembril needs to send Ctrl+V. Turn it on in the X server’s settings; until then, picked emoji are copied.</source>
        <translation>Cet affichage X n’a pas l’extension XTEST, dont Zembril a besoin pour envoyer Ctrl+V. Activez-la dans les réglages du serveur X&#x202f;; en attendant, les émojis choisis sont copiés.</translation>
    </message>
    <message>
        <source>Zembril can paste</source>
        <translation>Zembril peut coller</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>You’re all set.</source>
        <translation>Tout est prêt.</translation>
    </message>
    <message>
        <source>Almost there: restart Zembril to finish</source>
        <translation>Presque fini&#xa0;: redémarrez Zembril</translation>
    </message>
    <message>
        <source>Restart Zembril</source>
        <translation>Redémarrer Zembril</translation>
    </message>
    <message>
        <source>The change takes effect the next time Zembril starts.</source>
        <translation>La modification prendra effet au prochain démarrage de Zembril.</translation>
    </message>
    <message>
        <source>Not allowed yet</source>
        <translation>Pas encore autorisé</translation>
    </message>
    <message>
        <source>Show How to Allow Pasting</source>
        <translation>Voir comment autoriser le collage</translation>
    </message>
    <message>
        <source>Allow Pasting…</source>
        <translation>Autoriser le collage…</translation>
    </message>
    <message>
        <source>Zembril is running through XWayland, where it can’t send keys to other apps, so picked emoji are copied. Install qt6-wayland and unset QT_QPA_PLATFORM.</source>
        <translation>Zembril tourne via XWayland, où il ne peut pas envoyer de touches aux autres applications, donc les émojis choisis sont copiés. Installez qt6-wayland et retirez QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>This desktop offers apps no virtual keyboard, which Zembril needs to send Ctrl+V, so picked emoji are copied. Sway and other wlroots desktops offer one.</source>
        <translation>Ce bureau n’offre pas aux applications le clavier virtuel dont Zembril a besoin pour envoyer Ctrl+V, donc les émojis choisis sont copiés. Sway et les autres bureaux wlroots en offrent un.</translation>
    </message>
    <message>
        <source>GNOME sends Ctrl+V for Zembril once you allow remote interaction, which it asks about once a session. Until then, picked emoji are copied.</source>
        <translation>GNOME envoie Ctrl+V pour Zembril dès que vous autorisez l’interaction à distance, ce qu’il demande une fois par session. D’ici là, les émojis choisis sont copiés.</translation>
    </message>
</context>
<context>
    <name>PermissionWindow</name>
    <message>
        <source>Step 2 of 2</source>
        <translation>Étape 2 sur 2</translation>
    </message>
    <message>
        <source>Allow Zembril to paste</source>
        <translation>Autoriser Zembril à coller</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using. Your desktop session has to allow that. Zembril doesn’t read or record anything you type.</source>
        <translation>Zembril colle en envoyant Ctrl+V à l’application que vous utilisiez. Votre session de bureau doit l’autoriser. Zembril ne lit ni n’enregistre rien de ce que vous tapez.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>PickerController</name>
    <message>
        <source>Skin tone for %1</source>
        <translation>Teint pour %1</translation>
    </message>
    <message>
        <source>Type to search…</source>
        <translation>Tapez pour rechercher…</translation>
    </message>
    <message>
        <source>Choose a Skin Tone</source>
        <translation>Choisissez un teint</translation>
    </message>
</context>
<context>
    <name>PickerPanel</name>
    <message>
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>↩ Paste   Ctrl+C Copy</source>
        <translation>↩ Coller   Ctrl+C Copier</translation>
    </message>
    <message>
        <source>The list of emoji could not be read.
Reinstalling Zembril restores it; Zembril&apos;s log says what went wrong.</source>
        <translation>La liste des émojis n’a pas pu être lue.
Réinstaller Zembril la rétablit&#xa0;; le journal de Zembril indique ce qui s’est mal passé.</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>Skin Tone</source>
        <translation>Teint</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Teint par défaut</translation>
    </message>
    <message>
        <source>Applied automatically to every emoji that supports one.</source>
        <translation>Appliqué automatiquement à tous les émojis compatibles.</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using, which your desktop session has to allow. Without it, picked emoji are copied instead.</source>
        <translation>Zembril colle en envoyant Ctrl+V à l’application que vous utilisiez, ce que votre session de bureau doit autoriser. Sinon, les émojis choisis sont copiés.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>No shortcut yet</source>
        <translation>Pas encore de raccourci</translation>
    </message>
    <message>
        <source>Choose one with “Set Shortcut…” in Zembril’s tray menu.</source>
        <translation>Choisissez-en un avec «&#xa0;Définir un raccourci…&#xa0;» dans le menu de Zembril de la zone de notification.</translation>
    </message>
    <message>
        <source>This desktop can’t give the clipboard back what it held before a paste: the emoji stays on it.</source>
        <translation>Ce bureau ne peut pas rendre au presse-papiers ce qu’il contenait avant un collage : l’émoji y reste.</translation>
    </message>
</context>
<context>
    <name>ShortcutField</name>
    <message>
        <source>Press shortcut keys…</source>
        <translation>Appuyez sur le raccourci…</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>Cliquez pour définir le raccourci</translation>
    </message>
</context>
<context>
    <name>ShortcutKey</name>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page haut</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>F%1</translation>
    </message>
    <message>
        <source>Num+%1</source>
        <translation>Num+%1</translation>
    </message>
</context>
<context>
    <name>SkinTone</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>Moyennement clair</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Légèrement mat</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>Mat</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Foncé</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Zembril</source>
        <translation>Zembril</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>À propos de Zembril</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Version %1</source>
        <translation>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Version %1</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray: press the shortcut, type a name, and the emoji is pasted where you were typing.</source>
        <translation>Un sélecteur d’émojis dans la zone de notification&#xa0;: appuyez sur le raccourci, tapez un nom, et l’émoji est collé là où vous écriviez.</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Allow Pasting…</source>
        <translation>Autoriser le collage…</translation>
    </message>
    <message>
        <source>Open Zembril</source>
        <translation>Ouvrir Zembril</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>À propos de Zembril</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Change Shortcut (%1)…</source>
        <translation>Changer le raccourci (%1)…</translation>
    </message>
    <message>
        <source>Set Shortcut…</source>
        <translation>Définir un raccourci…</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Skip for now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Welcome to Zembril</source>
        <translation>Bienvenue dans Zembril</translation>
    </message>
    <message>
        <source>Choose a global shortcut to open Zembril from anywhere on your desktop.</source>
        <translation>Choisissez un raccourci global pour ouvrir Zembril depuis n’importe où sur votre bureau.</translation>
    </message>
    <message>
        <source>Search hundreds of emoji instantly</source>
        <translation>Cherchez parmi des centaines d’émojis en un instant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zembril is not running.</source>
        <translation>Zembril n’est pas lancé.</translation>
    </message>
    <message>
        <source>the running Zembril did not answer.</source>
        <translation>le Zembril en cours d’exécution n’a pas répondu.</translation>
    </message>
    <message>
        <source>another Zembril is running but did not answer.</source>
        <translation>un autre Zembril est en cours d’exécution mais n’a pas répondu.</translation>
    </message>
    <message>
        <source>Try &apos;zembril --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;zembril --help&#xa0;» pour plus d’informations.</translation>
    </message>
</context>
</TS>
