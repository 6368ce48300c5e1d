<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddressCheck</name>
    <message>
        <source>No address: the link opens a new e-mail message without a recipient.</source>
        <translation>Aucune adresse&#xa0;: le lien ouvre un nouveau message sans destinataire.</translation>
    </message>
    <message>
        <source>The address contains a space: the link hands “%1” to the mail program as it is, and no address has one.</source>
        <translation>L’adresse contient une espace&#xa0;: le lien transmet «&#xa0;%1&#xa0;» tel quel au programme de messagerie, et aucune adresse n’en contient.</translation>
    </message>
    <message>
        <source>An e-mail address: the link opens a new message to it.</source>
        <translation>Une adresse électronique&#xa0;: le lien ouvre un nouveau message à cette adresse.</translation>
    </message>
    <message>
        <source>A web page: the link opens it in the browser.</source>
        <translation>Une page web&#xa0;: le lien l’ouvre dans le navigateur.</translation>
    </message>
    <message>
        <source>This looks like a web page, but without https:// in front the link hands “%1” to the mail program. Click the mark to write it as https://%2.</source>
        <translation>Cela ressemble à une page web, mais sans https:// devant, le lien transmet «&#xa0;%1&#xa0;» au programme de messagerie. Cliquez sur la marque pour l’écrire https://%2.</translation>
    </message>
    <message>
        <source>Neither an e-mail address nor a web page: the link hands “%1” to the mail program.</source>
        <translation>Ni une adresse électronique ni une page web&#xa0;: le lien transmet «&#xa0;%1&#xa0;» au programme de messagerie.</translation>
    </message>
</context>
<context>
    <name>FolionixConst</name>
    <message>
        <source>No manuscript names have been assigned.</source>
        <translation>Aucun nom de manuscrit n&apos;a été attribué.</translation>
    </message>
    <message>
        <source>Number of buttons in SetButtons() case statement (%1) out of range.</source>
        <translation>Nombre de boutons dans l&apos;instruction case de SetButtons() (%1) hors limites.</translation>
    </message>
    <message>
        <source>Bogus selector in GetManuscriptCaption() case statement</source>
        <translation>Sélecteur invalide dans l&apos;instruction case de GetManuscriptCaption()</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>S&amp;trikeout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>Text &amp;colour...</source>
        <translation>&amp;Couleur du texte...</translation>
    </message>
    <message>
        <source>AaBbYyZz 123</source>
        <translation>AaBbYyZz 123</translation>
    </message>
</context>
<context>
    <name>ManuscriptCheck</name>
    <message>
        <source>A web address</source>
        <translation>Une adresse web</translation>
    </message>
    <message>
        <source>A full path: readers will not have it</source>
        <translation>Un chemin complet&#xa0;: les lecteurs ne l&apos;auront pas</translation>
    </message>
    <message>
        <source>Not found: there is no such file</source>
        <translation>Introuvable&#xa0;: ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Found beside the program</source>
        <translation>Trouvé à côté du programme</translation>
    </message>
    <message>
        <source>Found in the current folder (%1), not beside the program</source>
        <translation>Trouvé dans le dossier courant (%1), pas à côté du programme</translation>
    </message>
    <message>
        <source>Found here, but the file is named %1: readers on Linux will not find it</source>
        <translation>Trouvé ici, mais le fichier s&apos;appelle %1&#xa0;: les lecteurs sous Linux ne le trouveront pas</translation>
    </message>
    <message>
        <source>Found only by a different case: %1</source>
        <translation>Trouvé seulement avec une autre casse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not found beside the program</source>
        <translation>Introuvable à côté du programme</translation>
    </message>
    <message>
        <source>A folder, not a document</source>
        <translation>Un dossier, pas un document</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>Manuscript %1 is named by a full path, %2, which readers do not have. Copy the document into the book&apos;s folder (%3) and choose it there.</source>
        <translation>Le manuscrit %1 est désigné par un chemin complet, %2, que les lecteurs n&apos;ont pas. Copiez le document dans le dossier du livre (%3) et choisissez-le là.</translation>
    </message>
    <message>
        <source>Manuscript %1, %2, lies outside the book&apos;s folder. Copy it into the folder (%3) and choose it there.</source>
        <translation>Le manuscrit %1, %2, se trouve hors du dossier du livre. Copiez-le dans le dossier (%3) et choisissez-le là.</translation>
    </message>
    <message>
        <source>There is no settings file to pack: %1. Assign the settings first.</source>
        <translation>Il n&apos;y a pas de fichier de réglages à empaqueter : %1. Appliquez d&apos;abord les réglages.</translation>
    </message>
    <message>
        <source>The book&apos;s folder %1 holds neither %2 nor %3: readers would have nothing to start.</source>
        <translation>Le dossier du livre %1 ne contient ni %2 ni %3 : les lecteurs n&apos;auraient rien à lancer.</translation>
    </message>
    <message>
        <source>The zip cannot go into the book&apos;s own folder (%1): it would pack itself. Choose a place outside it, such as the folder that holds the book.</source>
        <translation>Le zip ne peut pas aller dans le dossier même du livre (%1) : il s&apos;empaquetterait lui-même. Choisissez un endroit hors de ce dossier, par exemple le dossier qui contient le livre.</translation>
    </message>
    <message>
        <source>The zip %1 could not be written; nothing was left behind.

%2</source>
        <translation>Le zip %1 n&apos;a pas pu être écrit ; rien n&apos;a été laissé.

%2</translation>
    </message>
    <message>
        <source>usage: %1 %2 FILE.zip</source>
        <translation>usage : %1 %2 FICHIER.zip</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it lies in.</source>
        <translation>Le programme ne peut pas savoir dans quel dossier il se trouve.</translation>
    </message>
    <message>
        <source>These manuscripts are not in the book&apos;s folder %1:
%2
Bring them in, or empty their fields in the settings editor, and pack again.</source>
        <translation>Ces manuscrits ne sont pas dans le dossier du livre %1 :
%2
Ajoutez-les, ou videz leurs champs dans l&apos;éditeur de réglages, puis empaquetez de nouveau.</translation>
    </message>
    <message>
        <source>The name is too long for a zip: %1</source>
        <translation>Le nom est trop long pour un zip : %1</translation>
    </message>
    <message>
        <source>The compressor could not start.</source>
        <translation>La compression n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>%1 grew while it was being packed.</source>
        <translation>%1 a grossi pendant qu&apos;il était empaqueté.</translation>
    </message>
</context>
<context>
    <name>PackForReaders</name>
    <message>
        <source>Pack for Readers</source>
        <translation>Empaqueter pour les lecteurs</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Archives zip (*.zip)</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>Empaquetage de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>These manuscripts are not in the book&apos;s folder:

%1

Pack without them?</source>
        <translation>Ces manuscrits ne sont pas dans le dossier du livre :

%1

Empaqueter sans eux ?</translation>
    </message>
    <message>
        <source>&amp;Pack anyway</source>
        <translation>&amp;Empaqueter quand même</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Revenir</translation>
    </message>
    <message>
        <source>The book is packed for readers:

%1 (%2)

Hand on this one file. Readers extract it and start the program in the folder it holds.</source>
        <translation>Le livre est empaqueté pour les lecteurs :

%1 (%2)

Transmettez ce seul fichier. Les lecteurs l&apos;extraient et lancent le programme dans le dossier qu&apos;il contient.</translation>
    </message>
    <message>
        <source>Show the zip</source>
        <translation>Afficher le zip</translation>
    </message>
</context>
<context>
    <name>ReadMe</name>
    <message>
        <source>%1: read me first</source>
        <translation>%1&#xa0;: à lire en premier</translation>
    </message>
    <message>
        <source>Extract the whole zip first (on Windows: right-click it, “Extract All…”). Do not start the program from inside the zip viewer: started from there, it finds neither its settings nor the documents.</source>
        <translation>Extrayez d’abord tout le fichier zip (sous Windows&#xa0;: clic droit dessus, «&#xa0;Extraire tout…&#xa0;»). Ne lancez pas le programme depuis l’aperçu du zip&#xa0;: lancé de là, il ne trouve ni ses réglages ni les documents.</translation>
    </message>
    <message>
        <source>In the extracted folder, start</source>
        <translation>Dans le dossier extrait, lancez</translation>
    </message>
    <message>
        <source>In the extracted folder “%1”, start</source>
        <translation>Dans le dossier extrait «&#xa0;%1&#xa0;», lancez</translation>
    </message>
    <message>
        <source>on Windows: %1</source>
        <translation>sous Windows&#xa0;: %1</translation>
    </message>
    <message>
        <source>on Linux: %1</source>
        <translation>sous Linux&#xa0;: %1</translation>
    </message>
    <message>
        <source>It needs an X11 desktop with %1, which every one has. If it does not start, start it in a terminal: it names what is missing.</source>
        <translation>Il lui faut un bureau X11 avec %1, que tous ont. S’il ne démarre pas, lancez-le dans un terminal&#xa0;: il indique ce qui manque.</translation>
    </message>
    <message>
        <source>On a Mac, a tablet or a phone, open %1 in a web browser.</source>
        <translation>Sur un Mac, une tablette ou un téléphone, ouvrez %1 dans un navigateur web.</translation>
    </message>
</context>
<context>
    <name>Readability</name>
    <message>
        <source>the launcher&apos;s buttons (%1:1)</source>
        <translation>les boutons du programme (%1:1)</translation>
    </message>
    <message>
        <source>the reader&apos;s page (%1:1)</source>
        <translation>la page des lecteurs (%1:1)</translation>
    </message>
    <message>
        <source>The text reads well on the launcher&apos;s buttons (%1:1) and on the reader&apos;s page (%2:1).</source>
        <translation>Le texte se lit bien sur les boutons du programme (%1:1) et sur la page des lecteurs (%2:1).</translation>
    </message>
    <message>
        <source>Hard to read, below %1:1: %2.</source>
        <translation>Difficile à lire, sous %1:1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsOffer</name>
    <message>
        <source>This program reads and saves its settings in “%1”, which is not there yet:
%2

Its folder holds the settings file “%3”. Start from a copy of it? “%3” itself stays as it is.</source>
        <translation>Ce programme lit et enregistre ses réglages dans « %1 », qui n&apos;existe pas encore :
%2

Son dossier contient le fichier de réglages « %3 ». Commencer à partir d&apos;une copie ? « %3 » lui-même reste tel quel.</translation>
    </message>
    <message>
        <source>&amp;Copy %1</source>
        <translation>&amp;Copier %1</translation>
    </message>
    <message>
        <source>Start &amp;without</source>
        <translation>Commencer &amp;sans</translation>
    </message>
</context>
<context>
    <name>TfCustomSettings</name>
    <message>
        <source>Custom Settings</source>
        <translation>Réglages personnalisés</translation>
    </message>
    <message>
        <source>&amp;Assign Settings and Close</source>
        <translation>&amp;Appliquer et fermer</translation>
    </message>
    <message>
        <source>What would you like the program&apos;s caption to say? (this form&apos;s caption is &quot;Custom Settings&quot;)</source>
        <translation>Titre de la fenêtre du programme (cette fenêtre s&apos;appelle «&#xa0;Réglages personnalisés&#xa0;»)</translation>
    </message>
    <message>
        <source>What would you like the label at the bottom of the program to say (this is a link to an email address or a web site)</source>
        <translation>Texte de la ligne en bas du programme (un lien vers une adresse e-mail ou un site web)</translation>
    </message>
    <message>
        <source>Manuscript 1&apos;s button caption</source>
        <translation>Bouton du manuscrit 1&#xa0;: libellé</translation>
    </message>
    <message>
        <source>Manuscript 1&apos;s file name</source>
        <translation>Manuscrit 1&#xa0;: nom du fichier</translation>
    </message>
    <message>
        <source>Text to display when user selects the &quot;Info&quot; button</source>
        <translation>Texte affiché par le bouton «&#xa0;Info&#xa0;»</translation>
    </message>
    <message>
        <source>Manuscript 2&apos;s button caption</source>
        <translation>Bouton du manuscrit 2&#xa0;: libellé</translation>
    </message>
    <message>
        <source>Manuscript 3&apos;s button caption</source>
        <translation>Bouton du manuscrit 3&#xa0;: libellé</translation>
    </message>
    <message>
        <source>Manuscript 4&apos;s button caption</source>
        <translation>Bouton du manuscrit 4&#xa0;: libellé</translation>
    </message>
    <message>
        <source>Manuscript 5&apos;s button caption</source>
        <translation>Bouton du manuscrit 5&#xa0;: libellé</translation>
    </message>
    <message>
        <source>Manuscript 6&apos;s button caption</source>
        <translation>Bouton du manuscrit 6&#xa0;: libellé</translation>
    </message>
    <message>
        <source>Manuscript 2&apos;s file name</source>
        <translation>Manuscrit 2&#xa0;: nom du fichier</translation>
    </message>
    <message>
        <source>Manuscript 3&apos;s file name</source>
        <translation>Manuscrit 3&#xa0;: nom du fichier</translation>
    </message>
    <message>
        <source>Manuscript 4&apos;s file name</source>
        <translation>Manuscrit 4&#xa0;: nom du fichier</translation>
    </message>
    <message>
        <source>Manuscript 5&apos;s file name</source>
        <translation>Manuscrit 5&#xa0;: nom du fichier</translation>
    </message>
    <message>
        <source>Manuscript 6&apos;s file name</source>
        <translation>Manuscrit 6&#xa0;: nom du fichier</translation>
    </message>
    <message>
        <source>Email address or web site address behind label</source>
        <translation>Adresse e-mail ou adresse web derrière la ligne</translation>
    </message>
    <message>
        <source>Form &amp;Color</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>&amp;Pack for Readers...</source>
        <translation>&amp;Empaqueter pour les lecteurs…</translation>
    </message>
</context>
<context>
    <name>TfFolionixMain</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>folionix</name>
    <message>
        <source>Choose a document</source>
        <translation>Choisir un document</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: there is no such file.

It was looked for here:
%2

The documents belong in the folder of this program. Ask the author for the complete folder.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: ce fichier n&apos;existe pas.

Il a été cherché ici&#xa0;:
%2

Les documents se trouvent dans le dossier de ce programme. Demandez à l&apos;auteur le dossier complet.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: this computer has no way to hand documents and addresses to other programs (the program xdg-open is missing).

Install the desktop&apos;s utilities (xdg-utils), then try again.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: cet ordinateur ne sait pas transmettre des documents et des adresses à d&apos;autres programmes (le programme xdg-open manque).

Installez les utilitaires du bureau (xdg-utils), puis réessayez.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: it is too long for this computer to pass on to another program.

Ask the author for a shorter name or address.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: il est trop long pour que cet ordinateur le transmette à un autre programme.

Demandez à l&apos;auteur un nom ou une adresse plus courts.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: the program that hands documents and addresses to other programs (xdg-open) did not start. The system reports: %2.

Try again. If it fails again, ask whoever looks after this computer.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: le programme qui transmet les documents et les adresses aux autres programmes (xdg-open) n&apos;a pas démarré. Le système indique&#xa0;: %2.

Réessayez. Si cela échoue encore, adressez-vous à la personne qui s&apos;occupe de cet ordinateur.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened. The system reports: %2

Try again. If it fails again, ask whoever looks after this computer.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert. Le système indique&#xa0;: %2

Réessayez. Si cela échoue encore, adressez-vous à la personne qui s&apos;occupe de cet ordinateur.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: no program on this computer opens this type of file.

Install a program for such files, then try again.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: aucun programme de cet ordinateur n&apos;ouvre ce type de fichier.

Installez un programme pour ces fichiers, puis réessayez.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: no mail program or web browser on this computer takes this address.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: aucun programme de messagerie ni navigateur web de cet ordinateur n&apos;accepte cette adresse.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>It is not a file but a folder, a pipe or a device.</source>
        <translation>Ce n&apos;est pas un fichier mais un dossier, un tube ou un périphérique.</translation>
    </message>
    <message>
        <source>It is larger than a settings file may be (64 MiB).</source>
        <translation>Il est plus grand qu&apos;un fichier de réglages ne peut l&apos;être (64&#xa0;Mio).</translation>
    </message>
    <message>
        <source>This account may not read it.</source>
        <translation>Ce compte n&apos;a pas le droit de le lire.</translation>
    </message>
    <message>
        <source>Another program holds it open and lets no one else read it.</source>
        <translation>Un autre programme le garde ouvert et ne laisse personne d&apos;autre le lire.</translation>
    </message>
    <message>
        <source>It is a link that another account owns in a shared folder.</source>
        <translation>C&apos;est un lien qui appartient à un autre compte dans un dossier partagé.</translation>
    </message>
    <message>
        <source>The system reports: %1.</source>
        <translation>Le système indique&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder may not be written.</source>
        <translation>Le dossier n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The file is locked by another program.</source>
        <translation>Le fichier est verrouillé par un autre programme.</translation>
    </message>
    <message>
        <source>Another copy of the program is saving it; try again in a moment.</source>
        <translation>Une autre copie du programme est en train de l&apos;enregistrer&#xa0;; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The file would be too large.</source>
        <translation>Le fichier serait trop grand.</translation>
    </message>
    <message>
        <source>Its access rights or extended attributes could not be kept.</source>
        <translation>Ses droits d&apos;accès ou ses attributs étendus n&apos;ont pas pu être conservés.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Son dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Unable to write to the settings file</source>
        <translation>Impossible d&apos;écrire dans le fichier de réglages</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>The program cannot find its own folder, so it does not know where its settings file belongs.</source>
        <translation>Le programme ne trouve pas son propre dossier et ne sait donc pas où placer son fichier de réglages.</translation>
    </message>
    <message>
        <source>It could not be read, and saving over it would lose what it holds. %1</source>
        <translation>Il n&apos;a pas pu être lu, et l&apos;enregistrer par-dessus ferait perdre son contenu. %1</translation>
    </message>
    <message>
        <source>Manuscripts</source>
        <translation>Manuscrits</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 stands where the program puts its save lock, and it is no lock this program may use or clear (a folder, a link, a pipe, or a file of another account). Remove it, then save again.</source>
        <translation>%1 se trouve là où le programme place son verrou d’enregistrement, et ce n’est pas un verrou que ce programme peut utiliser ou supprimer (un dossier, un lien, un tube ou un fichier d’un autre compte). Supprimez-le, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 n&apos;est plus là.</translation>
    </message>
</context>
<context>
    <name>folionix::AddressField</name>
    <message>
        <source>The address behind the link does not look right:

“%1”: %2

Save anyway?</source>
        <translation>L’adresse derrière le lien ne semble pas correcte&#xa0;:

«&#xa0;%1&#xa0;»&#xa0;: %2

Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Enregistrer quand même</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Revenir</translation>
    </message>
</context>
<context>
    <name>folionix::ManuscriptFields</name>
    <message>
        <source>Choose a document...</source>
        <translation>Choisir un document...</translation>
    </message>
    <message>
        <source>“%1” is not in the program&apos;s folder, so it is kept with its full path, which readers&apos; computers will not have.

Copy the document into the program&apos;s folder (%2) and choose it there.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas dans le dossier du programme&#xa0;: il est donc gardé avec son chemin complet, que les ordinateurs des lecteurs n&apos;auront pas.

Copiez le document dans le dossier du programme (%2) et choisissez-le là.</translation>
    </message>
    <message>
        <source>Only documents become manuscripts, so these were not taken: %1.</source>
        <translation>Seuls des documents deviennent des manuscrits&#xa0;; ceci n&apos;a donc pas été pris&#xa0;: %1.</translation>
    </message>
    <message>
        <source>There are six manuscripts at most, and no free place was left for: %1.</source>
        <translation>Il y a six manuscrits au plus, et il ne restait aucune place pour&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Manuscript %1, “%2”: %3</source>
        <translation>Manuscrit %1, «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Enregistrer quand même</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Revenir</translation>
    </message>
    <message>
        <source>Choose a document... (%1)</source>
        <translation>Choisir un document... (%1)</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Utiliser %1</translation>
    </message>
    <message>
        <source>Click the mark, or choose “Use %1” in the field&apos;s menu, to take the file&apos;s own spelling.</source>
        <translation>Cliquez sur le signe, ou choisissez « Utiliser %1 » dans le menu du champ, pour reprendre l&apos;orthographe du fichier.</translation>
    </message>
    <message>
        <source>Manuscript %1 has no document: the launcher shows an empty button there.</source>
        <translation>Le manuscrit %1 n&apos;a pas de document : le lanceur y montre un bouton vide.</translation>
    </message>
    <message>
        <source>Manuscript %1, “%2”, has no caption: its button is empty.</source>
        <translation>Le manuscrit %1, « %2 », n&apos;a pas de libellé : son bouton est vide.</translation>
    </message>
    <message>
        <source>The launcher will not show these manuscripts as they should be:

%1

Save anyway?</source>
        <translation>Le lanceur ne montrera pas ces manuscrits comme il le faudrait :

%1

Enregistrer quand même ?</translation>
    </message>
</context>
<context>
    <name>folionix::TfCustomSettings</name>
    <message>
        <source>Chooses the colour of the launcher&apos;s window.</source>
        <translation>Choisit la couleur de la fenêtre du programme.</translation>
    </message>
    <message>
        <source>Chooses the launcher&apos;s font and the colour of its text.</source>
        <translation>Choisit la police du programme et la couleur de son texte.</translation>
    </message>
    <message>
        <source>Saves every setting, and the launcher shows them at once.</source>
        <translation>Enregistre tous les réglages&#xa0;; le programme les montre aussitôt.</translation>
    </message>
    <message>
        <source>The program cannot find its own folder, so it can neither read nor save its settings file.</source>
        <translation>Le programme ne trouve pas son propre dossier&#xa0;: il ne peut ni lire ni enregistrer son fichier de réglages.</translation>
    </message>
    <message>
        <source>Another copy of the program saved the settings after this editor opened, and it had changed these settings too. Your values have replaced its values:

%1</source>
        <translation>Une autre copie du programme a enregistré les réglages après l&apos;ouverture de cet éditeur, et elle avait aussi modifié ces réglages. Vos valeurs ont remplacé les siennes&#xa0;:

%1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. %2

The editor shows its own starting values. “Assign Settings and Close” keeps every setting you do not change here, and saves only once the file can be read.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être lu. %2

L&apos;éditeur affiche ses propres valeurs de départ. «&#xa0;Appliquer et fermer&#xa0;» conserve chaque réglage que vous ne modifiez pas ici, et n&apos;enregistre que lorsque le fichier peut être lu.</translation>
    </message>
    <message>
        <source>In this font the launcher&apos;s buttons cut %1.</source>
        <translation>Dans cette police, les boutons du programme coupent %1.</translation>
    </message>
    <message>
        <source>The settings are saved. Beside them, %1 was not written by this program (or was changed since), so it is left as it is and does not show these settings. Rename or remove it, and the next save writes the page for readers without the program there.</source>
        <translation>Les réglages sont enregistrés. À côté, %1 n’a pas été écrit par ce programme (ou a été modifié depuis) ; il reste tel quel et ne montre pas ces réglages. Renommez-le ou supprimez-le, et le prochain enregistrement y écrira la page pour les lecteurs sans le programme.</translation>
    </message>
    <message>
        <source>The settings are saved, but the page for readers without the program is not:

%1</source>
        <translation>Les réglages sont enregistrés, mais pas la page pour les lecteurs sans le programme :

%1</translation>
    </message>
    <message>
        <source>The settings are saved, but the note that tells readers what to do first is not:

%1</source>
        <translation>Les réglages sont enregistrés, mais pas la note qui dit aux lecteurs quoi faire en premier&#xa0;:

%1</translation>
    </message>
    <message>
        <source>The settings are saved. Beside them, %1 was not written by this program (or was changed since), so it is left as it is. Rename or remove it, and the next save writes there the note that tells readers what to do first.</source>
        <translation>Les réglages sont enregistrés. À côté, %1 n’a pas été écrit par ce programme (ou a été modifié depuis)&#xa0;; il reste tel quel. Renommez-le ou supprimez-le, et le prochain enregistrement y écrira la note qui dit aux lecteurs quoi faire en premier.</translation>
    </message>
    <message>
        <source>Saves the settings in %1</source>
        <translation>Enregistre les réglages dans %1</translation>
    </message>
    <message>
        <source>Sample of the text on the window colour</source>
        <translation>Exemple du texte sur la couleur de la fenêtre</translation>
    </message>
    <message>
        <source>Sample of the text on a launcher button</source>
        <translation>Exemple du texte sur un bouton du programme</translation>
    </message>
    <message>
        <source>Packs the book&apos;s folder into one zip to hand on to readers, as saved.</source>
        <translation>Empaquette le dossier du livre, tel qu&apos;enregistré, dans un seul zip à transmettre aux lecteurs.</translation>
    </message>
</context>
<context>
    <name>folionix::TfFolionixMain</name>
    <message>
        <source>Opens manuscript %1 in the program your computer uses for its type of file.</source>
        <translation>Ouvre le manuscrit %1 dans le programme que votre ordinateur utilise pour ce type de fichier.</translation>
    </message>
    <message>
        <source>Shows a note from the author.</source>
        <translation>Affiche une note de l&apos;auteur.</translation>
    </message>
    <message>
        <source>Link: writes a new e-mail to the author, or opens the author&apos;s web page.</source>
        <translation>Lien&#xa0;: écrit un nouvel e-mail à l&apos;auteur, ou ouvre la page web de l&apos;auteur.</translation>
    </message>
    <message>
        <source>The author&apos;s manuscripts. Ctrl+Alt+W opens the settings, F1 the help.</source>
        <translation>Les manuscrits de l&apos;auteur. Ctrl+Alt+W ouvre les réglages, F1 l&apos;aide.</translation>
    </message>
</context>
</TS>
