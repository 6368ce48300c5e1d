<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>FolionixConst</name>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="9" />
        <source>No manuscript names have been assigned.</source>
        <translation>Aucun nom de manuscrit n'a été attribué.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="14" />
        <source>Number of buttons in SetButtons() case statement (%1) out of range.</source>
        <translation>Nombre de boutons dans l'instruction case de SetButtons() (%1) hors limites.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="22" />
        <source>Bogus selector in GetManuscriptCaption() case statement</source>
        <translation>Sélecteur invalide dans l'instruction case de GetManuscriptCaption()</translation>
    </message>
</context>
<context>
    <name>ManuscriptCheck</name>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="71" />
        <source>A web address</source>
        <translation>Une adresse web</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="78" />
        <source>A full path: readers will not have it</source>
        <translation>Un chemin complet : les lecteurs ne l'auront pas</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="81" />
        <source>Not found: there is no such file</source>
        <translation>Introuvable : ce fichier n'existe pas</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="92" />
        <source>Found beside the program</source>
        <translation>Trouvé à côté du programme</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="94" />
        <source>Found in the current folder (%1), not beside the program</source>
        <translation>Trouvé dans le dossier courant (%1), pas à côté du programme</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="99" />
        <source>Found here, but the file is named %1: readers on Linux will not find it</source>
        <translation>Trouvé ici, mais le fichier s'appelle %1 : les lecteurs sous Linux ne le trouveront pas</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="105" />
        <source>Found only by a different case: %1</source>
        <translation>Trouvé seulement avec une autre casse : %1</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="109" />
        <source>Not found beside the program</source>
        <translation>Introuvable à côté du programme</translation>
    </message>
</context>
<context>
    <name>TfCustomSettings</name>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="6" />
        <source>Custom Settings</source>
        <translation>Réglages personnalisés</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="11" />
        <source>&amp;Assign Settings and Close</source>
        <translation>&amp;Appliquer et fermer</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="22" />
        <source>What would you like the program's caption to say? (this form's caption is "Custom Settings")</source>
        <translation>Titre de la fenêtre du programme (cette fenêtre s'appelle « Réglages personnalisés »)</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="34" />
        <source>What would you like the label at the bottom of the program to say (this is a link to an email address or a web site)</source>
        <translation>Texte de la ligne en bas du programme (un lien vers une adresse e-mail ou un site web)</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="46" />
        <source>Manuscript 1's button caption</source>
        <translation>Bouton du manuscrit 1 : libellé</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="53" />
        <source>Manuscript 1's file name</source>
        <translation>Manuscrit 1 : nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="108" />
        <source>Text to display when user selects the "Info" button</source>
        <translation>Texte affiché par le bouton « Info »</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="121" />
        <source>Manuscript 2's button caption</source>
        <translation>Bouton du manuscrit 2 : libellé</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="128" />
        <source>Manuscript 3's button caption</source>
        <translation>Bouton du manuscrit 3 : libellé</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="135" />
        <source>Manuscript 4's button caption</source>
        <translation>Bouton du manuscrit 4 : libellé</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="142" />
        <source>Manuscript 5's button caption</source>
        <translation>Bouton du manuscrit 5 : libellé</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="149" />
        <source>Manuscript 6's button caption</source>
        <translation>Bouton du manuscrit 6 : libellé</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="156" />
        <source>Manuscript 2's file name</source>
        <translation>Manuscrit 2 : nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="163" />
        <source>Manuscript 3's file name</source>
        <translation>Manuscrit 3 : nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="170" />
        <source>Manuscript 4's file name</source>
        <translation>Manuscrit 4 : nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="177" />
        <source>Manuscript 5's file name</source>
        <translation>Manuscrit 5 : nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="184" />
        <source>Manuscript 6's file name</source>
        <translation>Manuscrit 6 : nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="191" />
        <source>Email address or web site address behind label</source>
        <translation>Adresse e-mail ou adresse web derrière la ligne</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="201" />
        <source>Form &amp;Color</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="206" />
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
</context>
<context>
    <name>TfFolionixMain</name>
    <message>
        <location filename="../src/launcher/FolionixMain.ui" line="24" />
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>folionix</name>
    <message>
        <location filename="../src/platform/Choosers.cpp" line="37" />
        <source>Choose a document</source>
        <translation>Choisir un document</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="70" />
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="84" />
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="33" />
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="34" />
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="35" />
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="37" />
        <source>S&amp;trikeout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="66" />
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="68" />
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="84" />
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="91" />
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="105" />
        <source>Text &amp;colour...</source>
        <translation>&amp;Couleur du texte...</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="111" />
        <source>AaBbYyZz 123</source>
        <translation>AaBbYyZz 123</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="23" />
        <source>“%1” cannot be opened: there is no such file.

It was looked for here:
%2

The documents belong in the folder of this program. Ask the author for the complete folder.</source>
        <translation>« %1 » ne peut pas être ouvert : ce fichier n'existe pas.

Il a été cherché ici :
%2

Les documents se trouvent dans le dossier de ce programme. Demandez à l'auteur le dossier complet.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="35" />
        <source>“%1” cannot be opened: this computer has no way to hand documents and addresses to other programs (the program xdg-open is missing).

Install the desktop's utilities (xdg-utils), then try again.</source>
        <translation>« %1 » ne peut pas être ouvert : cet ordinateur ne sait pas transmettre des documents et des adresses à d'autres programmes (le programme xdg-open manque).

Installez les utilitaires du bureau (xdg-utils), puis réessayez.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="43" />
        <source>“%1” cannot be opened: no program on this computer opens this type of file.

Install a program for such files, then try again.</source>
        <translation>« %1 » ne peut pas être ouvert : aucun programme de cet ordinateur n'ouvre ce type de fichier.

Installez un programme pour ces fichiers, puis réessayez.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="50" />
        <source>“%1” cannot be opened: no mail program or web browser on this computer takes this address.</source>
        <translation>« %1 » ne peut pas être ouvert : aucun programme de messagerie ni navigateur web de cet ordinateur n'accepte cette adresse.</translation>
    </message>
    <message>
        <location filename="../src/settings/Colors.cpp" line="102" />
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' n'est pas un nombre entier valide</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsFile.cpp" line="121" />
        <source>Unable to write to %1</source>
        <translation>Impossible d'écrire dans %1</translation>
    </message>
</context>
<context>
    <name>folionix::TfCustomSettings</name>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="95" />
        <source>Chooses the colour of the launcher's window.</source>
        <translation>Choisit la couleur de la fenêtre du programme.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="96" />
        <source>Chooses the launcher's font and the colour of its text.</source>
        <translation>Choisit la police du programme et la couleur de son texte.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="98" />
        <source>Saves every setting, and the launcher shows them at once.</source>
        <translation>Enregistre tous les réglages ; le programme les montre aussitôt.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="258" />
        <source>Choose a document...</source>
        <translation>Choisir un document...</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="308" />
        <source>“%1” is not in the program's folder, so it is kept with its full path, which readers' computers will not have.

Copy the document into the program's folder (%2) and choose it there.</source>
        <translation>« %1 » n'est pas dans le dossier du programme : il est donc gardé avec son chemin complet, que les ordinateurs des lecteurs n'auront pas.

Copiez le document dans le dossier du programme (%2) et choisissez-le là.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="351" />
        <source>There are six manuscripts at most, and no free place was left for: %1.</source>
        <translation>Il y a six manuscrits au plus, et il ne restait aucune place pour : %1.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="380" />
        <source>Manuscript %1, “%2”: %3</source>
        <translation>Manuscrit %1, « %2 » : %3</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="384" />
        <source>The launcher will not find these manuscripts:

%1

Save anyway?</source>
        <translation>Le programme ne trouvera pas ces manuscrits :

%1

Enregistrer quand même ?</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="386" />
        <source>&amp;Save anyway</source>
        <translation>&amp;Enregistrer quand même</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="386" />
        <source>&amp;Go back</source>
        <translation>&amp;Revenir</translation>
    </message>
</context>
<context>
    <name>folionix::TfFolionixMain</name>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="114" />
        <source>Opens manuscript %1 in the program your computer uses for its type of file.</source>
        <translation>Ouvre le manuscrit %1 dans le programme que votre ordinateur utilise pour ce type de fichier.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="117" />
        <source>Shows a note from the author.</source>
        <translation>Affiche une note de l'auteur.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="119" />
        <source>Link: writes a new e-mail to the author, or opens the author's web page.</source>
        <translation>Lien : écrit un nouvel e-mail à l'auteur, ou ouvre la page web de l'auteur.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="122" />
        <source>The author's manuscripts. Ctrl+Alt+W opens the settings, F1 the help.</source>
        <translation>Les manuscrits de l'auteur. Ctrl+Alt+W ouvre les réglages, F1 l'aide.</translation>
    </message>
</context>
</TS>