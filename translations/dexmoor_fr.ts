<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AddressBookDialog</name>
    <message>
        <source>Choose an address book</source>
        <translation>Choisir un carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>&amp;Address books on the server:</source>
        <translation>&amp;Carnets d&apos;adresses sur le serveur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <extracomment>A button (a verb): links the slot to the chosen address book.</extracomment>
        <translation>&amp;Associer</translation>
    </message>
</context>
<context>
    <name>AutoSync</name>
    <message>
        <source>a sync waits for you: choose Sync now in this button&apos;s menu</source>
        <translation>une synchronisation vous attend&#xa0;: choisissez Synchroniser maintenant dans le menu de ce bouton</translation>
    </message>
    <message>
        <source>its record of the last sync could not be read whole; Sync now says what and writes it anew</source>
        <translation>le suivi de sa dernière synchronisation n&apos;a pas pu être lu entièrement&#xa0;; Synchroniser maintenant indique ce qui manque et le réécrit</translation>
    </message>
    <message>
        <source>%1 was not synced: its file %2 could not be read through (line %3).</source>
        <translation>%1 n&apos;a pas été synchronisé&#xa0;: son fichier %2 n&apos;a pas pu être lu jusqu&apos;au bout (ligne %3).</translation>
    </message>
    <message>
        <source>%1 could not sync with %2 by itself: no password for it is stored. Sync now asks for it.</source>
        <translation>%1 n&apos;a pas pu se synchroniser seul avec %2&#xa0;: aucun mot de passe n&apos;est enregistré pour lui. Synchroniser maintenant le demande.</translation>
    </message>
    <message>
        <source>The sync of %1 with %2 was not kept here: the slot changed meanwhile. The next sync compares both sides again.</source>
        <translation>La synchronisation de %1 avec %2 n&apos;a pas été conservée ici&#xa0;: l&apos;emplacement a changé entre-temps. La prochaine synchronisation comparera de nouveau les deux côtés.</translation>
    </message>
    <message>
        <source>Waiting for the sync of %1 with %2 to end...</source>
        <translation>Attente de la fin de la synchronisation de %1 avec %2…</translation>
    </message>
    <message>
        <source>It is tried again at the next occasion.</source>
        <translation>Un nouvel essai aura lieu à la prochaine occasion.</translation>
    </message>
    <message>
        <source>%1 has a sync with %2 waiting for you: click here to see it.</source>
        <translation>%1 a une synchronisation avec %2 qui vous attend&#xa0;: cliquez ici pour la voir.</translation>
    </message>
    <message>
        <source>Could not change how %1 syncs</source>
        <translation>Impossible de modifier la synchronisation de %1</translation>
    </message>
    <message>
        <source>Could not sync %1</source>
        <translation>Impossible de synchroniser %1</translation>
    </message>
    <message>
        <source>Could not sync %1 with %2</source>
        <translation>Impossible de synchroniser %1 avec %2</translation>
    </message>
</context>
<context>
    <name>CardDavClient</name>
    <message>
        <source>the server did not accept the user name or password</source>
        <translation>le serveur n&apos;a pas accepté le nom d&apos;utilisateur ou le mot de passe</translation>
    </message>
    <message>
        <source>the server does not allow this for this user</source>
        <translation>le serveur ne le permet pas à cet utilisateur</translation>
    </message>
    <message>
        <source>there is no such address book on the server</source>
        <translation>ce carnet d&apos;adresses n&apos;existe pas sur le serveur</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>le serveur a répondu %1 %2</translation>
    </message>
    <message>
        <source>the server answered %1 %2: %3</source>
        <extracomment>%1 and %2 are the status and its phrase (&quot;404 Not Found&quot;), %3 what the server said besides</extracomment>
        <translation>le serveur a répondu %1 %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the server does not offer CardDAV at this address</source>
        <translation>le serveur ne propose pas CardDAV à cette adresse</translation>
    </message>
    <message>
        <source>the server names no address books for this user</source>
        <translation>le serveur n&apos;indique aucun carnet d&apos;adresses pour cet utilisateur</translation>
    </message>
    <message>
        <source>the server would not take the card (%1 %2)</source>
        <translation>le serveur a refusé la carte (%1 %2)</translation>
    </message>
    <message>
        <source>the server would not take the card (%1 %2): %3</source>
        <translation>le serveur a refusé la carte (%1 %2)&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>CardMapping</name>
    <message>
        <source>photos</source>
        <translation>photos</translation>
    </message>
    <message>
        <source>birthdays and anniversaries</source>
        <translation>anniversaires et anniversaires de mariage</translation>
    </message>
    <message>
        <source>extra numbers</source>
        <translation>numéros supplémentaires</translation>
    </message>
    <message>
        <source>extra e-mail and web addresses</source>
        <translation>adresses e-mail et web supplémentaires</translation>
    </message>
    <message>
        <source>extra addresses</source>
        <translation>adresses supplémentaires</translation>
    </message>
    <message>
        <source>longer notes</source>
        <translation>notes plus longues</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>services</translation>
    </message>
    <message>
        <source>job titles</source>
        <translation>fonctions</translation>
    </message>
    <message>
        <source>nicknames</source>
        <translation>surnoms</translation>
    </message>
    <message>
        <source>groups</source>
        <extracomment>the groups a contact belongs to (&quot;Family&quot;, &quot;Work&quot;), one of the kinds of data an import keeps beside the fields</extracomment>
        <translation>groupes</translation>
    </message>
    <message>
        <source>chat addresses</source>
        <translation>adresses de messagerie instantanée</translation>
    </message>
    <message>
        <source>other details</source>
        <translation>autres informations</translation>
    </message>
    <message>
        <source>column &quot;%1&quot;</source>
        <translation>colonne « %1 »</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Dexmoor cannot start: no display was found (DISPLAY is not set).</source>
        <translation>Dexmoor ne peut pas démarrer&#xa0;: aucun affichage n&apos;a été trouvé (DISPLAY n&apos;est pas défini).</translation>
    </message>
    <message>
        <source>Dexmoor cannot start: the display &quot;%1&quot; cannot be reached.</source>
        <translation>Dexmoor ne peut pas démarrer&#xa0;: l&apos;affichage «&#xa0;%1&#xa0;» est inaccessible.</translation>
    </message>
    <message>
        <source>Export the slot&apos;s contacts to the file that follows: CSV for a name ending in .csv, else vCard; - for the standard output.</source>
        <translation>Exporter les contacts de l&apos;emplacement dans le fichier qui suit&#xa0;: en CSV pour un nom qui se termine par .csv, sinon en vCard&#xa0;; - pour la sortie standard.</translation>
    </message>
    <message>
        <source>Import the contacts of the file that follows into the slot: new contacts and completions, as the import preview would.</source>
        <translation>Importer les contacts du fichier qui suit dans l&apos;emplacement&#xa0;: nouveaux contacts et compléments, comme le ferait l&apos;aperçu de l&apos;importation.</translation>
    </message>
    <message>
        <source>Sync a linked slot with its address book.</source>
        <translation>Synchroniser un emplacement associé avec son carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>Sync every linked slot that has no password, asking nothing.</source>
        <translation>Synchroniser chaque emplacement associé sans mot de passe, sans rien demander.</translation>
    </message>
    <message>
        <source>List the names of the slot&apos;s contacts.</source>
        <translation>Lister les noms des contacts de l&apos;emplacement.</translation>
    </message>
    <message>
        <source>Find e-mail addresses by name or address in every slot without a password, as mail programs ask.</source>
        <translation>Chercher des adresses e-mail par nom ou par adresse dans chaque emplacement sans mot de passe, comme le demandent les logiciels de messagerie.</translation>
    </message>
    <message>
        <source>Try &quot;dexmoor --help&quot;.</source>
        <translation>Essayez «&#xa0;dexmoor --help&#xa0;».</translation>
    </message>
    <message>
        <source>give one command at a time</source>
        <translation>donnez une seule commande à la fois</translation>
    </message>
    <message>
        <source>name one file after the slot</source>
        <translation>indiquez un seul fichier après l&apos;emplacement</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--dry-run goes with --import</source>
        <translation>--dry-run va avec --import</translation>
    </message>
    <message>
        <source>--format goes with --query</source>
        <translation>--format va avec --query</translation>
    </message>
    <message>
        <source>--format is mutt or plain, not &quot;%1&quot;</source>
        <translation>--format vaut mutt ou plain, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A small address book of six contact lists.</source>
        <translation>Un petit carnet d&apos;adresses de six listes de contacts.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et terminer.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Afficher la version et terminer.</translation>
    </message>
    <message>
        <source>With --import: print the plan only.</source>
        <translation>Avec --import&#xa0;: afficher seulement le plan.</translation>
    </message>
    <message>
        <source>With --query: mutt (a first line, then the addresses) or plain (the addresses alone).</source>
        <translation>Avec --query&#xa0;: mutt (une première ligne, puis les adresses) ou plain (les adresses seules).</translation>
    </message>
    <message>
        <source>Files of contacts (vCard, CSV or another slot&apos;s .CON) to import into the open slot, each through the import preview; a running Dexmoor takes them. With --export or --import: the one file of the command.</source>
        <translation>Fichiers de contacts (vCard, CSV ou .CON d&apos;un autre emplacement) à importer dans l&apos;emplacement ouvert, chacun par l&apos;aperçu de l&apos;importation&#xa0;; un Dexmoor déjà lancé les prend en charge. Avec --export ou --import&#xa0;: le fichier unique de la commande.</translation>
    </message>
    <message>
        <source>--dry-run and --format go with a command</source>
        <translation>--dry-run et --format vont avec une commande</translation>
    </message>
    <message>
        <source>Usage: dexmoor [options] [file...]</source>
        <extracomment>the program&apos;s name and its options stay as they are typed</extracomment>
        <translation>Utilisation&#xa0;: dexmoor [options] [fichier...]</translation>
    </message>
    <message>
        <source>slot</source>
        <extracomment>what --help calls an option&apos;s value, as in &quot;--export &lt;slot&gt;&quot;</extracomment>
        <translation>emplacement</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>[file...]</source>
        <extracomment>as in the usage line</extracomment>
        <translation>[fichier...]</translation>
    </message>
</context>
<context>
    <name>CommandRequests</name>
    <message>
        <source>The running Dexmoor does not know this command.</source>
        <translation>Le Dexmoor lancé ne connaît pas cette commande.</translation>
    </message>
    <message>
        <source>The running Dexmoor does not open files sent to it yet.</source>
        <translation>Le Dexmoor lancé n&apos;ouvre pas encore les fichiers qu&apos;on lui envoie.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>dexmoor: its password library failed to start.</source>
        <translation>dexmoor&#xa0;: sa bibliothèque de mots de passe n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>A Dexmoor command is changing the contact files right now.</source>
        <translation>Une commande Dexmoor est en train de modifier les fichiers de contacts.</translation>
    </message>
    <message>
        <source>Another Dexmoor holds the contact files but does not answer; nothing was changed.</source>
        <translation>Un autre Dexmoor détient les fichiers de contacts mais ne répond pas&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is needed: it is asked at a terminal, and there is none here. Nothing was done.</source>
        <translation>%1 est nécessaire&#xa0;: il est demandé dans un terminal, et il n&apos;y en a pas ici. Rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>No password was given; nothing was done.</source>
        <translation>Aucun mot de passe n&apos;a été donné&#xa0;; rien n&apos;a été fait.</translation>
    </message>
</context>
<context>
    <name>ContactBook</name>
    <message>
        <source>Slot %1</source>
        <extracomment>one of the six contact lists, called by its number</extracomment>
        <translation>Emplacement %1</translation>
    </message>
</context>
<context>
    <name>ContactFile</name>
    <message>
        <source>line %1 could not be read: %2</source>
        <translation>la ligne %1 n&apos;a pas pu être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file ends after line 1, before the first record</source>
        <translation>le fichier se termine après la ligne 1, avant la première fiche</translation>
    </message>
    <message>
        <source>the file ends after line %1, after record %2 of %3</source>
        <translation>le fichier se termine après la ligne %1, après la fiche %2 sur %3</translation>
    </message>
    <message>
        <source>the file ends after line %1, inside record %2</source>
        <translation>le fichier se termine après la ligne %1, au milieu de la fiche %2</translation>
    </message>
    <message>
        <source>line %1 has no line end: the file was cut short</source>
        <translation>la ligne %1 n&apos;a pas de fin de ligne&#xa0;: le fichier a été tronqué</translation>
    </message>
    <message>
        <source>line %1 holds a byte that no stored text contains</source>
        <translation>la ligne %1 contient un octet qu&apos;aucun texte enregistré ne contient</translation>
    </message>
    <message>
        <source>the file goes on after line %1, the last line of a contact file</source>
        <translation>le fichier continue après la ligne %1, la dernière ligne d&apos;un fichier de contacts</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>le fichier ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>the password cannot be stored</source>
        <translation>le mot de passe ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>a value cannot be stored</source>
        <translation>une valeur ne peut pas être enregistrée</translation>
    </message>
</context>
<context>
    <name>Contacts</name>
    <message>
        <source>Add a &amp;phone, e-mail or birthday</source>
        <translation>Ajouter un &amp;téléphone, un e-mail ou un anniversaire</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>&amp;Annuler %1	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Shift+Z</source>
        <translation>&amp;Rétablir %1	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Shift+Z</source>
        <translation>&amp;Rétablir	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>import</source>
        <translation>l&apos;importation</translation>
    </message>
    <message>
        <source>import of %1</source>
        <translation>l&apos;importation de %1</translation>
    </message>
    <message>
        <source>Export contacts as vCard &amp;4.0...</source>
        <translation>Exporter les contacts en vCard &amp;4.0…</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <translation>Fichiers vCard (*.vcf)</translation>
    </message>
    <message>
        <source>Export contacts as CSV for &amp;Google Contacts...</source>
        <translation>Exporter les contacts en CSV pour &amp;Google Contacts…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export contacts as CSV for &amp;Outlook...</source>
        <translation>Exporter les contacts en CSV pour &amp;Outlook…</translation>
    </message>
    <message>
        <source>Nothing was imported from %1: the password of %2 was not given.</source>
        <translation>Rien n&apos;a été importé de %1&#xa0;: le mot de passe de %2 n&apos;a pas été donné.</translation>
    </message>
    <message>
        <source>rename of %1 to %2</source>
        <translation>le renommage de %1 en %2</translation>
    </message>
    <message>
        <source>update of %1</source>
        <translation>la modification de %1</translation>
    </message>
    <message>
        <source>adding of %1</source>
        <translation>l&apos;ajout de %1</translation>
    </message>
    <message>
        <source>delete of %1</source>
        <translation>la suppression de %1</translation>
    </message>
    <message>
        <source>Empty the boxes for a new contact (Ctrl+N)</source>
        <translation>Vider les champs pour un nouveau contact (Ctrl+N)</translation>
    </message>
    <message>
        <source>Store the boxes as a contact (Alt+U)</source>
        <translation>Enregistrer les champs comme contact (Alt+V)</translation>
    </message>
    <message>
        <source>Delete the contact (Delete in the name list)</source>
        <translation>Supprimer le contact (Suppr dans la liste des noms)</translation>
    </message>
    <message>
        <source>Search the open slot (Ctrl+F)</source>
        <translation>Rechercher dans l&apos;emplacement ouvert (Ctrl+F)</translation>
    </message>
    <message>
        <source>About Dexmoor (F1)</source>
        <translation>À propos de Dexmoor (F1)</translation>
    </message>
    <message>
        <source>Set the slot&apos;s password (Alt+P)</source>
        <translation>Définir le mot de passe de l&apos;emplacement (Alt+P)</translation>
    </message>
    <message>
        <source>Import contacts from a file (Alt+I)</source>
        <translation>Importer des contacts depuis un fichier (Alt+I)</translation>
    </message>
    <message>
        <source>Save the open slot (Ctrl+S)</source>
        <translation>Enregistrer l&apos;emplacement ouvert (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save and exit (Ctrl+Q)</source>
        <translation>Enregistrer et quitter (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Contacts</source>
        <extracomment>The caption over the list of names: the contacts of the open slot.</extracomment>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>The boxes are locked against typing (a check box, not a state of the file).</extracomment>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>A button: empties the boxes for a new contact.</extracomment>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <extracomment>A button (a verb): stores the boxes as the contact.</extracomment>
        <translation>&amp;Valider</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>A button (a verb): deletes the contact.</extracomment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <extracomment>A button: sets the slot&apos;s password.</extracomment>
        <translation>&amp;Protéger</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A button: saves and ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Slot name</source>
        <translation>Nom de l&apos;emplacement</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts</source>
        <translation>
            <numerusform>%n contact</numerusform>
            <numerusform>%n contacts</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Click the slot button to try again.</source>
        <translation>Mot de passe incorrect. Cliquez sur le bouton de l&apos;emplacement pour réessayer.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>open</source>
        <comment>slot state</comment>
        <extracomment>Said of the slot button whose slot is open now (an adjective, not the command).</extracomment>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>Store the changes to this contact?</source>
        <translation>Enregistrer les modifications de ce contact&#xa0;?</translation>
    </message>
    <message>
        <source>Store the changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Dexmoor (%1)</source>
        <extracomment>The main window&apos;s title: the program and the open slot.</extracomment>
        <translation>Dexmoor (%1)</translation>
    </message>
    <message>
        <source>Enter the password for %1</source>
        <translation>Saisissez le mot de passe de %1</translation>
    </message>
    <message>
        <source>the file is there but cannot be opened (%1), so it is not written over</source>
        <translation>le fichier existe mais ne peut pas être ouvert (%1)&#xa0;; il n&apos;est donc pas écrasé</translation>
    </message>
    <message>
        <source>Could not save %1 to %2: %3. Nothing on disk was changed.</source>
        <translation>Impossible d&apos;enregistrer %1 dans %2&#xa0;: %3. Rien n&apos;a été modifié sur le disque.</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>You are not authorized to import contacts<byte value="xd"/>into this file.</source>
        <translation>Vous n&apos;êtes pas autorisé à importer des contacts<byte value="xd"/>dans ce fichier.</translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation>Importer des contacts</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv *.CON *.con);;vCard files (*.vcf *.vcard);;CSV files (*.csv);;Dexmoor contact files (*.CON *.con);;All files (*)</source>
        <translation>Contacts (*.vcf *.vcard *.csv *.CON *.con);;Fichiers vCard (*.vcf *.vcard);;Fichiers CSV (*.csv);;Fichiers de contacts Dexmoor (*.CON *.con);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 holds no contacts to import.</source>
        <translation>%1 ne contient aucun contact à importer.</translation>
    </message>
    <message>
        <source>Enter the password of %1</source>
        <translation>Saisissez le mot de passe de %1</translation>
    </message>
    <message>
        <source>That is not the password of %1. Nothing was imported.</source>
        <translation>Ce n&apos;est pas le mot de passe de %1. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Reading the contacts...</source>
        <translation>Lecture des contacts…</translation>
    </message>
    <message>
        <source>Export contacts as &amp;vCard...</source>
        <translation>Exporter les contacts en &amp;vCard…</translation>
    </message>
    <message>
        <source>Export contacts as &amp;CSV...</source>
        <translation>Exporter les contacts en &amp;CSV…</translation>
    </message>
    <message>
        <source>You are not authorized to export the<byte value="xd"/>contacts of this file.</source>
        <translation>Vous n&apos;êtes pas autorisé à exporter les<byte value="xd"/>contacts de ce fichier.</translation>
    </message>
    <message>
        <source>The slot holds no contacts to export.</source>
        <translation>L&apos;emplacement ne contient aucun contact à exporter.</translation>
    </message>
    <message>
        <source>Export contacts</source>
        <translation>Exporter les contacts</translation>
    </message>
    <message>
        <source>Could not export to %1: %2. Nothing was written.</source>
        <translation>Impossible d&apos;exporter vers %1&#xa0;: %2. Rien n&apos;a été écrit.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n contacts to %1.</source>
        <translation>
            <numerusform>%n contact exporté vers %1.</numerusform>
            <numerusform>%n contacts exportés vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source> Please enter a Contact Name to Update </source>
        <translation> Veuillez saisir le nom d&apos;un contact à enregistrer </translation>
    </message>
    <message>
        <source>Rename %1 to %2? No keeps %1 and puts these details into the contact %2 that exists.</source>
        <translation>Renommer %1 en %2&#xa0;? Non garde %1 et place ces informations dans le contact %2 existant.</translation>
    </message>
    <message>
        <source>Rename %1 to %2? No keeps %1 and adds %2 as a new contact.</source>
        <translation>Renommer %1 en %2&#xa0;? Non garde %1 et ajoute %2 comme nouveau contact.</translation>
    </message>
    <message>
        <source>A contact named %1 exists. Replace its details with these?</source>
        <translation>Un contact nommé %1 existe. Remplacer ses informations par celles-ci&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n contacts, as many as a slot can. Delete one to make room for &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 contient %n contact, autant qu&apos;un emplacement peut en contenir. Supprimez-en un pour faire de la place à «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>%1 contient %n contacts, autant qu&apos;un emplacement peut en contenir. Supprimez-en un pour faire de la place à «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source> Please enter a Contact Name to Delete </source>
        <translation> Veuillez saisir le nom d&apos;un contact à supprimer </translation>
    </message>
    <message>
        <source>Delete %1? The changes typed into the boxes are dropped.</source>
        <translation>Supprimer %1&#xa0;? Les modifications saisies dans les champs sont abandonnées.</translation>
    </message>
    <message>
        <source>No contact is named %1. Empty the boxes? The changes typed into them are dropped.</source>
        <translation>Aucun contact ne s&apos;appelle %1. Vider les champs&#xa0;? Les modifications qui y ont été saisies sont abandonnées.</translation>
    </message>
    <message>
        <source>The slot was not renamed: a name cannot hold a line break.</source>
        <translation>L&apos;emplacement n&apos;a pas été renommé&#xa0;: un nom ne peut pas contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>The slot was not renamed: a name cannot hold these characters: %1</source>
        <translation>L&apos;emplacement n&apos;a pas été renommé&#xa0;: un nom ne peut pas contenir ces caractères&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 listing saved as %2.Con</source>
        <extracomment>%1 is the slot&apos;s name, %2 its file&apos;s name without the extension (&quot;.Con&quot; is not translated).</extracomment>
        <translation>Liste %1 enregistrée sous %2.Con</translation>
    </message>
    <message>
        <source>You are not authorized to change the<byte value="xd"/>password on this file.</source>
        <translation>Vous n&apos;êtes pas autorisé à changer le<byte value="xd"/>mot de passe de ce fichier.</translation>
    </message>
    <message>
        <source>The password could not be set: there was not enough memory. The old password stays.</source>
        <translation>Le mot de passe n&apos;a pas pu être défini&#xa0;: la mémoire était insuffisante. L&apos;ancien mot de passe reste en place.</translation>
    </message>
    <message>
        <source>Enter new password for %1<byte value="xd"/>(or press ENTER for no password)</source>
        <translation>Saisissez le nouveau mot de passe de %1<byte value="xd"/>(ou appuyez sur Entrée pour ne mettre aucun mot de passe)</translation>
    </message>
    <message>
        <source>Enter the new password for %1 again</source>
        <translation>Saisissez de nouveau le nouveau mot de passe de %1</translation>
    </message>
    <message>
        <source>The two passwords differ. The password was not changed.</source>
        <translation>Les deux mots de passe diffèrent. Le mot de passe n&apos;a pas été changé.</translation>
    </message>
    <message>
        <source>Dexmoor %1<byte value="xd"/>A small address book of six contact lists.<byte value="xd"/><byte value="xd"/>The contact files are kept in<byte value="xd"/>%2</source>
        <extracomment>The About message: %1 is the program&apos;s version, %2 the folder of the contact files.</extracomment>
        <translation>Dexmoor %1<byte value="xd"/>Un petit carnet d&apos;adresses de six listes de contacts.<byte value="xd"/><byte value="xd"/>Les fichiers de contacts sont conservés dans<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Pr&amp;int...	Ctrl+P</source>
        <translation>&amp;Imprimer…	Ctrl+P</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exporter en P&amp;DF…</translation>
    </message>
    <message>
        <source>You are not authorized to print the<byte value="xd"/>contacts of this file.</source>
        <translation>Vous n&apos;êtes pas autorisé à imprimer les<byte value="xd"/>contacts de ce fichier.</translation>
    </message>
    <message>
        <source>The list holds no contacts to print.</source>
        <translation>La liste ne contient aucun contact à imprimer.</translation>
    </message>
    <message>
        <source>Could not print %1: %2.</source>
        <translation>Impossible d&apos;imprimer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>Exported the pages of %n contacts to %1.</source>
        <translation>
            <numerusform>Pages de %n contact exportées vers %1.</numerusform>
            <numerusform>Pages de %n contacts exportées vers %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvTable</name>
    <message>
        <source>a quoted cell is never closed</source>
        <translation>une cellule entre guillemets n&apos;est jamais fermée</translation>
    </message>
    <message>
        <source>it holds no header line</source>
        <translation>il ne contient aucune ligne d&apos;en-tête</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the damaged file could not be read to keep a copy (%1)</source>
        <translation>le fichier endommagé n&apos;a pas pu être lu pour en garder une copie (%1)</translation>
    </message>
    <message>
        <source>the damaged file could not be kept as %1 (%2)</source>
        <translation>le fichier endommagé n&apos;a pas pu être conservé sous %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DavTransport</name>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds that may have a fraction (&quot;1.5&quot;)</extracomment>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>the server closed the connection before its answer was complete</source>
        <translation>le serveur a fermé la connexion avant la fin de sa réponse</translation>
    </message>
    <message>
        <source>the server closed the connection without answering</source>
        <translation>le serveur a fermé la connexion sans répondre</translation>
    </message>
    <message>
        <source>the server could not be reached (%1)</source>
        <translation>le serveur est injoignable (%1)</translation>
    </message>
    <message>
        <source>the server sent nothing for %1</source>
        <translation>le serveur n&apos;a rien envoyé pendant %1</translation>
    </message>
    <message>
        <source>the connection failed (%1)</source>
        <translation>la connexion a échoué (%1)</translation>
    </message>
    <message>
        <source>this is not a server address</source>
        <translation>ce n&apos;est pas une adresse de serveur</translation>
    </message>
    <message>
        <source>plain http is accepted only for this computer itself; use an https address</source>
        <translation>le http simple n&apos;est accepté que pour cet ordinateur lui-même&#xa0;; utilisez une adresse https</translation>
    </message>
    <message>
        <source>only https addresses are accepted</source>
        <translation>seules les adresses https sont acceptées</translation>
    </message>
    <message>
        <source>the sync was cancelled</source>
        <translation>la synchronisation a été annulée</translation>
    </message>
    <message>
        <source>the server sent Dexmoor on to another host (%1), which was refused</source>
        <translation>le serveur a renvoyé Dexmoor vers un autre hôte (%1), ce qui a été refusé</translation>
    </message>
    <message>
        <source>the server did not complete its answer within %1</source>
        <translation>le serveur n&apos;a pas terminé sa réponse en %1</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1, more than Dexmoor reads</source>
        <translation>la réponse du serveur dépasse %1, plus que ce que Dexmoor lit</translation>
    </message>
    <message>
        <source>the server&apos;s answer is too large</source>
        <translation>la réponse du serveur est trop volumineuse</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused (%1)</source>
        <translation>le certificat du serveur a été refusé (%1)</translation>
    </message>
    <message>
        <source>the server redirects too often or to no valid address</source>
        <translation>le serveur redirige trop souvent ou vers une adresse non valide</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DetailKinds</name>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Address</source>
        <extracomment>a postal address</extracomment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <extracomment>a wedding or other anniversary, a date of the contact&apos;s</extracomment>
        <translation>Anniversaire de mariage</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>the contact&apos;s free-text note (a noun)</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>UID</source>
        <extracomment>the contact&apos;s identity on the server, a code no box shows</extracomment>
        <translation>UID</translation>
    </message>
    <message>
        <source>Other details</source>
        <extracomment>what a card held that no box shows, kept as it came</extracomment>
        <translation>Autres informations</translation>
    </message>
</context>
<context>
    <name>DetailsArea</name>
    <message>
        <source>Other details</source>
        <translation>Autres informations</translation>
    </message>
    <message>
        <source>other</source>
        <extracomment>The label of a phone number or e-mail address added by hand (not home, not work).</extracomment>
        <translation>autre</translation>
    </message>
    <message>
        <source>(a picture that cannot be shown)</source>
        <translation>(une image qui ne peut pas être affichée)</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>A button (a verb): removes the photo.</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add phone</source>
        <translation>Ajouter un téléphone</translation>
    </message>
    <message>
        <source>Add e-mail</source>
        <translation>Ajouter un e-mail</translation>
    </message>
    <message>
        <source>Add birthday</source>
        <translation>Ajouter un anniversaire</translation>
    </message>
    <message>
        <source>%1 %2 label</source>
        <translation>%1 %2&#xa0;: libellé</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>Retirer %1 %2</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>How a date is typed: year, month and day, as digits (the box reads this order only).</extracomment>
        <translation>aaaa-mm-jj</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>%1 holds no contacts to export.</source>
        <translation>%1 ne contient aucun contact à exporter.</translation>
    </message>
    <message>
        <source>Could not export to %1: %2. Nothing was written.</source>
        <translation>Impossible d&apos;exporter vers %1&#xa0;: %2. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 has a password and was not searched.</source>
        <translation>%1 a un mot de passe et n&apos;a pas été parcouru.</translation>
    </message>
    <message>
        <source>Exported 1 contact of %1 to %2.</source>
        <extracomment>%1 is the slot, %2 the file</extracomment>
        <translation>1 contact de %1 exporté vers %2.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n contacts of %1 to %2.</source>
        <translation>
            <numerusform>%n contact de %1 exporté vers %2.</numerusform>
            <numerusform>%n contacts de %1 exportés vers %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Contact</source>
        <extracomment>the person to ask for at a company</extracomment>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Voice #</source>
        <extracomment>the number to call; # stands for &quot;number&quot;</extracomment>
        <translation>Tél.</translation>
    </message>
    <message>
        <source>Fax #</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Data #</source>
        <extracomment>the number of a modem or data line</extracomment>
        <translation>Données</translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Street Address 2</source>
        <translation>Adresse 2</translation>
    </message>
    <message>
        <source>Street Address 3</source>
        <translation>Adresse 3</translation>
    </message>
    <message>
        <source>Products</source>
        <extracomment>the products or services a contact deals in</extracomment>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Products 2</source>
        <translation>Produits 2</translation>
    </message>
    <message>
        <source>Internet Address</source>
        <extracomment>an e-mail address</extracomment>
        <translation>Adresse e-mail</translation>
    </message>
</context>
<context>
    <name>FileProcedures</name>
    <message>
        <source>The slot is open without contacts.</source>
        <translation>L&apos;emplacement est ouvert sans contacts.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1; the contacts read before it are open.</source>
        <translation>La lecture s&apos;est arrêtée à la ligne %1&#xa0;; les contacts lus avant elle sont ouverts.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1.</source>
        <translation>La lecture s&apos;est arrêtée à la ligne %1.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. %3 Before the file is saved over, it is kept as %4.</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2. %3 Avant d&apos;être écrasé à l&apos;enregistrement, le fichier est conservé sous %4.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The slot is open without contacts, and it cannot be saved until the file can be opened.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: %2. L&apos;emplacement est ouvert sans contacts, et il ne pourra pas être enregistré tant que le fichier ne pourra pas être ouvert.</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <translation>c&apos;est un lien symbolique vers %1, qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>A save that was cut short left %1. It is newer than the contact file and may hold the last changes, so it is kept there.</source>
        <translation>Un enregistrement interrompu a laissé %1. Ce fichier est plus récent que le fichier de contacts et peut contenir les dernières modifications&#xa0;: il est donc conservé.</translation>
    </message>
    <message>
        <source>a file name that cannot be used</source>
        <translation>un nom de fichier inutilisable</translation>
    </message>
    <message>
        <source>They name %1 as the open file but not its slot, so %2 is open instead, with its own file %3.</source>
        <translation>Ils indiquent %1 comme fichier ouvert, mais pas son emplacement&#xa0;: %2 est donc ouvert à la place, avec son propre fichier %3.</translation>
    </message>
    <message>
        <source>The open file they name, %1, is not the file of %2, the slot they name as open, so %3 is open instead, with its own file %4.</source>
        <translation>Le fichier ouvert qu&apos;ils indiquent, %1, n&apos;est pas celui de %2, l&apos;emplacement qu&apos;ils indiquent comme ouvert&#xa0;: %3 est donc ouvert à la place, avec son propre fichier %4.</translation>
    </message>
    <message>
        <source>The settings in %1 do not agree on the open slot.</source>
        <translation>Les réglages de %1 ne s&apos;accordent pas sur l&apos;emplacement ouvert.</translation>
    </message>
    <message>
        <source>The settings in %1 could not be read: %2.</source>
        <translation>Les réglages de %1 n&apos;ont pas pu être lus&#xa0;: %2.</translation>
    </message>
    <message>
        <source>None of them is used.</source>
        <translation>Aucun d&apos;eux n&apos;est utilisé.</translation>
    </message>
    <message>
        <source>What comes before line %1 is used.</source>
        <translation>Ce qui précède la ligne %1 est utilisé.</translation>
    </message>
    <message>
        <source>Before the settings are written again, the file is kept as %1.</source>
        <translation>Avant que les réglages soient réécrits, le fichier est conservé sous %1.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. The contacts open with what %3 holds, without their further numbers, addresses and other details.</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2. Les contacts s&apos;ouvrent avec ce que contient %3, sans leurs numéros, adresses et autres informations supplémentaires.</translation>
    </message>
    <message>
        <source>The file is kept as %1 before anything is saved.</source>
        <translation>Le fichier est conservé sous %1 avant tout enregistrement.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts in %1 changed outside Dexmoor: they show what the file holds now.</source>
        <translation>
            <numerusform>%n contact de %1 a été modifié hors de Dexmoor&#xa0;: il affiche ce que contient maintenant le fichier.</numerusform>
            <numerusform>%n contacts de %1 ont été modifiés hors de Dexmoor&#xa0;: ils affichent ce que contient maintenant le fichier.</numerusform>
        </translation>
    </message>
    <message>
        <source>What Dexmoor kept for them beyond that is in %1.</source>
        <translation>Ce que Dexmoor avait conservé en plus pour eux se trouve dans %1.</translation>
    </message>
    <message>
        <source>What Dexmoor kept for them beyond that stays in %1 until the next save (%2).</source>
        <translation>Ce que Dexmoor avait conservé en plus pour eux reste dans %1 jusqu&apos;au prochain enregistrement (%2).</translation>
    </message>
    <message>
        <source>The settings in %1 could not be written: %2. The window&apos;s place, the open slot, the lock box and the slot names of this run are not kept for the next start.</source>
        <translation>Les réglages de %1 n&apos;ont pas pu être écrits&#xa0;: %2. La position de la fenêtre, l&apos;emplacement ouvert, la case Bloqué et les noms des emplacements de cette session ne seront pas conservés pour le prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Imported into %1: %2 new, %3 completed.</source>
        <translation>Importé dans %1 — nouveaux&#xa0;: %2, complétés&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Kept with their values here: %1.</source>
        <translation>Gardés avec leurs valeurs d&apos;ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Already there: %1.</source>
        <translation>Déjà présents&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Did not fit, the slot being full: %1.</source>
        <translation>Sans place, l&apos;emplacement étant plein&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Left out for want of a name: %1.</source>
        <translation>Laissés de côté faute de nom&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2 (line %3). Nothing was changed.</source>
        <translation>%1 n&apos;a pas pu être importé&#xa0;: %2 (ligne %3). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2. Nothing was changed.</source>
        <translation>%1 n&apos;a pas pu être importé&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Password of %1: </source>
        <translation>Mot de passe de %1&#xa0;: </translation>
    </message>
    <message>
        <source>That is not the password of %1. Nothing was imported.</source>
        <translation>Ce n&apos;est pas le mot de passe de %1. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>%1 holds no contacts to import.</source>
        <translation>%1 ne contient aucun contact à importer.</translation>
    </message>
    <message>
        <source>Not listed: %1 that would not fit, the slot being full.</source>
        <translation>Non listés&#xa0;: %1 qui ne tiendraient pas, l&apos;emplacement étant plein.</translation>
    </message>
    <message>
        <source>Not listed: %1 more without a name.</source>
        <translation>Non listés&#xa0;: %1 de plus sans nom.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import contacts</source>
        <translation>Importer des contacts</translation>
    </message>
    <message>
        <source>The file&apos;s columns are not ones Dexmoor knows. Choose the column for each field:</source>
        <translation>Dexmoor ne reconnaît pas les colonnes du fichier. Choisissez la colonne de chaque champ&#xa0;:</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>A field that takes no column of the file.</extracomment>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Take the file&apos;s &amp;values wherever they differ</source>
        <translation>Prendre les &amp;valeurs du fichier partout où elles diffèrent</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>column of contact names</comment>
        <extracomment>Column headers of the import preview.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Ce qui se passe</translation>
    </message>
    <message>
        <source>File&apos;s values</source>
        <translation>Valeurs du fichier</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>take</source>
        <extracomment>A check box in a row of the import preview: take the file&apos;s values (a verb).</extracomment>
        <translation>prendre</translation>
    </message>
</context>
<context>
    <name>ImportWording</name>
    <message>
        <source>the card at line %1 has no END:VCARD: it was read up to where the next card begins</source>
        <translation>la carte de la ligne %1 n&apos;a pas de END:VCARD&#xa0;: elle a été lue jusqu&apos;au début de la carte suivante</translation>
    </message>
    <message>
        <source>kept with the contact: %1</source>
        <translation>conservé avec le contact&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 here %2, in the file %3</source>
        <translation>%1 ici %2, dans le fichier %3</translation>
    </message>
    <message>
        <source>takes the file&apos;s values: %1</source>
        <translation>prend les valeurs du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>differs: %1</source>
        <translation>diffère&#xa0;: %1</translation>
    </message>
    <message>
        <source>fills %1</source>
        <extracomment>The fields an imported contact fills in the existing one: &quot;fills Voice #, Fax #&quot;.</extracomment>
        <translation>remplit %1</translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>A contact without a name is shown by what it holds first.</extracomment>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A contact that holds nothing at all.</extracomment>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>What happens to an imported contact: it is added as a new one.</extracomment>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>completes the existing contact</source>
        <translation>complète le contact existant</translation>
    </message>
    <message>
        <source>differs from the existing contact</source>
        <translation>diffère du contact existant</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>déjà présent</translation>
    </message>
    <message>
        <source>not imported: no name</source>
        <translation>non importé&#xa0;: aucun nom</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <extracomment>The import preview&apos;s count of contacts that are added as new ones.</extracomment>
        <translation>
            <numerusform>%n nouveau</numerusform>
            <numerusform>%n nouveaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete existing contacts</source>
        <translation>
            <numerusform>%n complète un contact existant</numerusform>
            <numerusform>%n complètent des contacts existants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differ from existing contacts</source>
        <translation>
            <numerusform>%n diffère d&apos;un contact existant</numerusform>
            <numerusform>%n diffèrent de contacts existants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation>
            <numerusform>%n déjà présent</numerusform>
            <numerusform>%n déjà présents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a name</source>
        <translation>
            <numerusform>%n sans nom</numerusform>
            <numerusform>%n sans nom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n contacts: %2.</source>
        <translation>
            <numerusform>%1 contient %n contact&#xa0;: %2.</numerusform>
            <numerusform>%1 contient %n contacts&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changes until you choose Import.</source>
        <translation>Rien ne change tant que vous n&apos;avez pas choisi Importer.</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>Rien ne changerait.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n contacts: %1 new, %2 completed.</source>
        <translation>
            <numerusform>%n contact importé — nouveaux&#xa0;: %1, complétés&#xa0;: %2.</numerusform>
            <numerusform>%n contacts importés — nouveaux&#xa0;: %1, complétés&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts took the file&apos;s values where they differed.</source>
        <translation>
            <numerusform>%n contact a pris les valeurs du fichier là où elles différaient.</numerusform>
            <numerusform>%n contacts ont pris les valeurs du fichier là où elles différaient.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contacts kept their values where the file&apos;s differ.</source>
        <translation>
            <numerusform>%n contact a gardé ses valeurs là où celles du fichier diffèrent.</numerusform>
            <numerusform>%n contacts ont gardé leurs valeurs là où celles du fichier diffèrent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already there.</source>
        <translation>
            <numerusform>%n était déjà présent.</numerusform>
            <numerusform>%n étaient déjà présents.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit: the slot holds %1.</source>
        <translation>
            <numerusform>%n ne tenait pas&#xa0;: l&apos;emplacement contient %1.</numerusform>
            <numerusform>%n ne tenaient pas&#xa0;: l&apos;emplacement contient %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not imported: they have no name.</source>
        <translation>
            <numerusform>%n n&apos;a pas été importé&#xa0;: il n&apos;a pas de nom.</numerusform>
            <numerusform>%n n&apos;ont pas été importés&#xa0;: ils n&apos;ont pas de nom.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more contacts without a name are not listed.</source>
        <translation>
            <numerusform>%n autre contact sans nom n’est pas listé.</numerusform>
            <numerusform>%n autres contacts sans nom ne sont pas listés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not fit and are not listed</source>
        <translation>
            <numerusform>%n ne tient pas et n’est pas listé</numerusform>
            <numerusform>%n ne tiennent pas et ne sont pas listés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterchangeCommands</name>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>A reason a file could not be read, and the line of the file it was found at.</extracomment>
        <translation>%1 (ligne %2)</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2. Nothing was changed.</source>
        <translation>%1 n&apos;a pas pu être importé&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>KeychainCredentials</name>
    <message>
        <source>no password is stored for this link</source>
        <translation>aucun mot de passe n&apos;est enregistré pour cette association</translation>
    </message>
    <message>
        <source>the secret store did not answer (%1)</source>
        <translation>le trousseau n&apos;a pas répondu (%1)</translation>
    </message>
</context>
<context>
    <name>LinkDialog</name>
    <message>
        <source>Link %1 to a CardDAV address book</source>
        <translation>Associer %1 à un carnet d&apos;adresses CardDAV</translation>
    </message>
    <message>
        <source>The address of your contacts server (https), and your user name and password there.</source>
        <translation>L&apos;adresse de votre serveur de contacts (https), ainsi que votre nom d&apos;utilisateur et votre mot de passe sur ce serveur.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <extracomment>The address of the CardDAV server.</extracomment>
        <translation>&amp;Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Find address books</source>
        <translation>&amp;Chercher les carnets d&apos;adresses</translation>
    </message>
</context>
<context>
    <name>MemoryCredentials</name>
    <message>
        <source>no secret store is running</source>
        <translation>aucun trousseau n&apos;est actif</translation>
    </message>
    <message>
        <source>no password is stored for this link</source>
        <translation>aucun mot de passe n&apos;est enregistré pour cette association</translation>
    </message>
</context>
<context>
    <name>PasswordLine</name>
    <message>
        <source>the password cannot be stored</source>
        <translation>le mot de passe ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>the damaged file could not be read to keep a copy (%1)</source>
        <translation>le fichier endommagé n&apos;a pas pu être lu pour en garder une copie (%1)</translation>
    </message>
    <message>
        <source>the damaged file&apos;s password could not be made safe for its copy</source>
        <translation>le mot de passe du fichier endommagé n&apos;a pas pu être protégé pour sa copie</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>l&apos;imprimante n&apos;a pas pu être démarrée</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4 in</source>
        <comment>paper, columns x rows, label size</comment>
        <translation>%1, %2 × %3, %4 po</translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4 mm</source>
        <comment>paper, columns x rows, label size</comment>
        <translation>%1, %2 × %3, %4 mm</translation>
    </message>
    <message>
        <source>the print part of Dexmoor cannot be loaded (%1)</source>
        <translation>le module d&apos;impression de Dexmoor ne peut pas être chargé (%1)</translation>
    </message>
    <message>
        <source>the print part of Dexmoor is not the one this program was built with</source>
        <translation>le module d&apos;impression de Dexmoor n&apos;est pas celui avec lequel ce programme a été compilé</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print %1</source>
        <translation>Imprimer %1</translation>
    </message>
    <message>
        <source>Phone list</source>
        <translation>Liste téléphonique</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Address labels</source>
        <translation>Étiquettes d&apos;adresse</translation>
    </message>
    <message>
        <source>The first unused label of a sheet used before, counted along the rows from the top left</source>
        <translation>La première étiquette inutilisée d&apos;une planche déjà entamée, comptée ligne par ligne depuis le coin supérieur gauche</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Mise en page&#xa0;:</translation>
    </message>
    <message>
        <source>Label &amp;sheet:</source>
        <translation>&amp;Planche d&apos;étiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;First label:</source>
        <translation>&amp;Commencer à l&apos;étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>&amp;Exporter en PDF…</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <translation>Aperçu des pages</translation>
    </message>
    <message numerus="yes">
        <source>Pages: %n</source>
        <extracomment>How many pages the chosen layout prints.</extracomment>
        <translation>
            <numerusform>Page&#xa0;: %n</numerusform>
            <numerusform>Pages&#xa0;: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Dexmoor is already running.</source>
        <translation>Dexmoor est déjà lancé.</translation>
    </message>
    <message>
        <source>Another Dexmoor holds the contact files and does not answer: a command waiting for a password at a terminal, perhaps.</source>
        <translation>Un autre Dexmoor tient les fichiers de contacts et ne répond pas&#xa0;: peut-être une commande qui attend un mot de passe dans un terminal.</translation>
    </message>
</context>
<context>
    <name>RequestSocket</name>
    <message>
        <source>The request was not understood.</source>
        <translation>La demande n&apos;a pas été comprise.</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <source>Password of %1: </source>
        <translation>Mot de passe de %1&#xa0;: </translation>
    </message>
    <message>
        <source>That is not the password of %1.</source>
        <translation>Ce n&apos;est pas le mot de passe de %1.</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>the link leads to %1, which does not exist</source>
        <translation>le lien mène à %1, qui n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>À rechercher</translation>
    </message>
    <message>
        <source>Search Areas</source>
        <translation>Chercher dans</translation>
    </message>
    <message>
        <source>Names</source>
        <extracomment>A search area: the contacts&apos; names and contact persons.</extracomment>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Phone Numbers</source>
        <translation>Téléphones</translation>
    </message>
    <message>
        <source>Address</source>
        <extracomment>A search area: the street address lines.</extracomment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Products</source>
        <extracomment>A search area: the two lines of products a contact deals in.</extracomment>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Internet</source>
        <extracomment>A search area: the internet (e-mail or web) address.</extracomment>
        <translation>Internet</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes the search window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts found</source>
        <translation>
            <numerusform>%n contact trouvé</numerusform>
            <numerusform>%n contacts trouvés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>the network part of Dexmoor cannot be loaded (%1)</source>
        <translation>le module réseau de Dexmoor ne peut pas être chargé (%1)</translation>
    </message>
    <message>
        <source>the network part of Dexmoor is not the one this program was built with</source>
        <translation>le module réseau de Dexmoor n&apos;est pas celui avec lequel ce programme a été compilé</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file ends before line %1</source>
        <translation>le fichier se termine avant la ligne %1</translation>
    </message>
    <message>
        <source>line %1 could not be read</source>
        <translation>la ligne %1 n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>line %1 is not a number</source>
        <translation>la ligne %1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>line %1 is not a whole number</source>
        <translation>la ligne %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>line %1 holds characters that cannot be stored</source>
        <translation>la ligne %1 contient des caractères qui ne peuvent pas être enregistrés</translation>
    </message>
    <message>
        <source>line %1 holds a line break</source>
        <translation>la ligne %1 contient un saut de ligne</translation>
    </message>
</context>
<context>
    <name>Sidecar</name>
    <message>
        <source>%1 holds %2 fields instead of %3</source>
        <translation>%1 contient %2 champs au lieu de %3</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>the entry is not a card&apos;s record</source>
        <translation>l&apos;entrée ne décrit pas une carte</translation>
    </message>
    <message>
        <source>the entry names no record from 1 to %1</source>
        <translation>l&apos;entrée n&apos;indique aucune fiche entre 1 et %1</translation>
    </message>
    <message>
        <source>the entry names no card on the server</source>
        <translation>l&apos;entrée n&apos;indique aucune carte du serveur</translation>
    </message>
    <message>
        <source>the list of synced fields</source>
        <translation>la liste des champs synchronisés</translation>
    </message>
    <message>
        <source>the server&apos;s values kept over a conflict</source>
        <translation>les valeurs du serveur conservées lors d&apos;un conflit</translation>
    </message>
    <message>
        <source>the file is far too large</source>
        <translation>le fichier est beaucoup trop volumineux</translation>
    </message>
    <message>
        <source>the file is not a sync record Dexmoor can read (%1)</source>
        <translation>le fichier n&apos;est pas un suivi de synchronisation lisible par Dexmoor (%1)</translation>
    </message>
    <message>
        <source>the file has a format Dexmoor does not know</source>
        <translation>le fichier a un format que Dexmoor ne connaît pas</translation>
    </message>
    <message>
        <source>the file names no address book</source>
        <translation>le fichier n&apos;indique aucun carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>the card is named by an earlier entry too</source>
        <translation>la carte est déjà indiquée par une entrée précédente</translation>
    </message>
    <message>
        <source>record %1 is linked by an earlier entry too</source>
        <translation>la fiche %1 est déjà liée à une entrée précédente</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>This copy of Dexmoor does not take such requests.</source>
        <translation>Cet exemplaire de Dexmoor n&apos;accepte pas ce genre de demande.</translation>
    </message>
</context>
<context>
    <name>SlotCompanion</name>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>%1 n&apos;a pas pu être supprimé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SlotMenus</name>
    <message>
        <source>&amp;Sync now: see what waits for you...</source>
        <translation>&amp;Synchroniser maintenant&#xa0;: voir ce qui vous attend…</translation>
    </message>
    <message>
        <source>Sync &amp;automatically</source>
        <translation>Synchroniser au&amp;tomatiquement</translation>
    </message>
    <message>
        <source>&amp;Link to a CardDAV address book...</source>
        <translation>&amp;Associer à un carnet d&apos;adresses CardDAV…</translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation>&amp;Synchroniser maintenant</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <extracomment>A menu command: ends the slot&apos;s link to its address book.</extracomment>
        <translation>&amp;Dissocier</translation>
    </message>
</context>
<context>
    <name>SlotSync</name>
    <message>
        <source>record %1</source>
        <translation>fiche %1</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrée %1</translation>
    </message>
    <message>
        <source>%1 is linked to %2. Link it to another address book instead?</source>
        <translation>%1 est associé à %2. L&apos;associer plutôt à un autre carnet d&apos;adresses&#xa0;?</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>A reason a file could not be read, and the line of the file it was found at.</extracomment>
        <translation>%1 (ligne %2)</translation>
    </message>
    <message>
        <source>%1 has a link to an address book, kept in %2, but that file could not be read: %3. Link %1 anew and replace that file?</source>
        <translation>%1 est associé à un carnet d&apos;adresses, indiqué dans %2, mais ce fichier n&apos;a pas pu être lu&#xa0;: %3. Associer de nouveau %1 et remplacer ce fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Could not link %1</source>
        <translation>Impossible d&apos;associer %1</translation>
    </message>
    <message>
        <source>Looking for address books...</source>
        <translation>Recherche des carnets d&apos;adresses…</translation>
    </message>
    <message>
        <source>The server has no address book for %1. Make one there first, then link again.</source>
        <translation>Le serveur n&apos;a aucun carnet d&apos;adresses pour %1. Créez-en un sur le serveur, puis associez de nouveau.</translation>
    </message>
    <message>
        <source>%1 is linked to %2. &quot;Sync now&quot; on its button&apos;s menu brings both in step.</source>
        <translation>%1 est associé à %2. «&#xa0;Synchroniser maintenant&#xa0;», dans le menu de son bouton, met les deux à niveau.</translation>
    </message>
    <message>
        <source><byte value="xd"/>No secret store is running on this desktop, so the password was not kept: Dexmoor asks for it at each sync.</source>
        <translation><byte value="xd"/>Aucun trousseau n&apos;est actif sur ce bureau&#xa0;: le mot de passe n&apos;a donc pas été conservé, et Dexmoor le demandera à chaque synchronisation.</translation>
    </message>
    <message>
        <source>its address book</source>
        <translation>son carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Unlink %1 from %2? Its contacts stay here and on the server; they are no longer synced.</source>
        <translation>Dissocier %1 de %2&#xa0;? Ses contacts restent ici et sur le serveur&#xa0;; ils ne sont plus synchronisés.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Its link is kept in %1, which could not be read (%2); unlinking removes that file.</source>
        <translation><byte value="xd"/>Son association est indiquée dans %1, qui n&apos;a pas pu être lu (%2)&#xa0;; la dissociation supprime ce fichier.</translation>
    </message>
    <message>
        <source>%1 could not be unlinked: %2 could not be removed (%3). It stays linked.</source>
        <translation>%1 n&apos;a pas pu être dissocié&#xa0;: %2 n&apos;a pas pu être supprimé (%3). Il reste associé.</translation>
    </message>
    <message>
        <source>The server %1 sends Dexmoor on to another server, %2. Follow it there, with your user name and password?</source>
        <translation>Le serveur %1 renvoie Dexmoor vers un autre serveur, %2. L&apos;y suivre, avec votre nom d&apos;utilisateur et votre mot de passe&#xa0;?</translation>
    </message>
    <message>
        <source>A sync is running. Wait for it to end first.</source>
        <translation>Une synchronisation est en cours. Attendez d&apos;abord qu&apos;elle se termine.</translation>
    </message>
    <message>
        <source>%1 is locked by its password. Open it with its password first; then it can be linked and synced.</source>
        <translation>%1 est verrouillé par son mot de passe. Ouvrez-le d&apos;abord avec son mot de passe&#xa0;; il pourra ensuite être associé et synchronisé.</translation>
    </message>
    <message>
        <source>Could not sync %1</source>
        <translation>Impossible de synchroniser %1</translation>
    </message>
    <message>
        <source>%1 is not linked to an address book. Choose &quot;Link to a CardDAV address book...&quot; first.</source>
        <translation>%1 n&apos;est associé à aucun carnet d&apos;adresses. Choisissez d&apos;abord «&#xa0;Associer à un carnet d&apos;adresses CardDAV…&#xa0;».</translation>
    </message>
    <message>
        <source>%1 was not synced: its file %2 could not be read through (line %3), and a sync from part of it would delete the rest on the server.</source>
        <translation>%1 n&apos;a pas été synchronisé&#xa0;: son fichier %2 n&apos;a pas pu être lu jusqu&apos;au bout (ligne %3), et une synchronisation à partir d&apos;une partie du fichier supprimerait le reste sur le serveur.</translation>
    </message>
    <message>
        <source>Syncing %1 with %2...</source>
        <translation>Synchronisation de %1 avec %2…</translation>
    </message>
    <message>
        <source>Server password of %1 on %2</source>
        <translation>Mot de passe du serveur pour %1 sur %2</translation>
    </message>
    <message>
        <source>Could not sync %1 with %2</source>
        <translation>Impossible de synchroniser %1 avec %2</translation>
    </message>
    <message>
        <source>Nothing was synced: %1 and %2 stay as they were.</source>
        <translation>Rien n&apos;a été synchronisé&#xa0;: %1 et %2 restent tels quels.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>an entry and why it could not be read</comment>
        <extracomment>An entry of the record of the last sync, and why it could not be read.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be read in %1: %2. Those contacts were paired with their cards on the server again by their names.</source>
        <translation>
            <numerusform>%n entrée n&apos;a pas pu être lue dans %1&#xa0;: %2. Ce contact a de nouveau été apparié à sa carte sur le serveur d&apos;après son nom.</numerusform>
            <numerusform>%n entrées n&apos;ont pas pu être lues dans %1&#xa0;: %2. Ces contacts ont de nouveau été appariés à leurs cartes sur le serveur d&apos;après leur nom.</numerusform>
        </translation>
    </message>
    <message>
        <source><byte value="xd"/>The record of this sync could not be written (%1); the next sync compares both sides again.</source>
        <translation><byte value="xd"/>Le suivi de cette synchronisation n&apos;a pas pu être écrit (%1)&#xa0;; la prochaine synchronisation comparera de nouveau les deux côtés.</translation>
    </message>
    <message>
        <source>A sync is running. Cancel it? Nothing of it is kept here; the next sync picks up where it stopped.</source>
        <translation>Une synchronisation est en cours. L&apos;annuler&#xa0;? Rien de ce qu&apos;elle a fait n&apos;est conservé ici&#xa0;; la prochaine synchronisation reprendra là où elle s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>The sync was cancelled. Nothing here was changed; the next sync picks up where it stopped.</source>
        <translation>La synchronisation a été annulée. Rien n&apos;a été modifié ici&#xa0;; la prochaine synchronisation reprendra là où elle s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a failure and its reason</comment>
        <extracomment>%1 says what could not be done (&quot;Could not sync WORK&quot;), %2 why.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure and what it concerns</comment>
        <extracomment>A failure&apos;s reason and what it concerns (a server&apos;s address, a card).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>Nothing here was changed.</source>
        <translation>%1.<byte value="xd"/>Rien n&apos;a été modifié ici.</translation>
    </message>
    <message>
        <source>%1 is being synced by a Dexmoor command (dexmoor --sync). Try again when it has ended.</source>
        <translation>%1 est en cours de synchronisation par une commande Dexmoor (dexmoor --sync). Réessayez quand elle sera terminée.</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Could not save %1: %2. Nothing on disk was changed.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2. Rien n&apos;a été modifié sur le disque.</translation>
    </message>
    <message>
        <source>No slot is named &quot;%1&quot;: name a slot by its number (1 to 6) or by its name.</source>
        <translation>Aucun emplacement ne s&apos;appelle «&#xa0;%1&#xa0;»&#xa0;: désignez un emplacement par son numéro (1 à 6) ou par son nom.</translation>
    </message>
    <message>
        <source>The slots %1 are all named &quot;%2&quot;: name one by its number.</source>
        <translation>Les emplacements %1 s&apos;appellent tous «&#xa0;%2&#xa0;»&#xa0;: désignez-en un par son numéro.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2 (line %3).</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2 (ligne %3).</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>StartWait</name>
    <message>
        <source>Dexmoor opens as soon as it has ended.</source>
        <translation>Dexmoor s’ouvre dès que cela est terminé.</translation>
    </message>
    <message>
        <source>End Dexmoor</source>
        <translation>Quitter Dexmoor</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>something went wrong</source>
        <translation>une erreur s&apos;est produite</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a reason and the address or file it concerns</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Could not sync %1 with %2: %3. Nothing here was changed.</source>
        <translation>Impossible de synchroniser %1 avec %2&#xa0;: %3. Rien n&apos;a été modifié ici.</translation>
    </message>
    <message>
        <source>Synced %1 with %2: %3 received, %4 sent, %5 deleted here, %6 deleted there.</source>
        <translation>%1 synchronisé avec %2 — reçus&#xa0;: %3, envoyés&#xa0;: %4, supprimés ici&#xa0;: %5, supprimés sur le serveur&#xa0;: %6.</translation>
    </message>
    <message>
        <source>Conflicts kept as yours, to be asked again at the next sync: %1.</source>
        <translation>Conflits résolus en gardant vos valeurs, à redemander à la prochaine synchronisation&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Left on the server: %1.</source>
        <translation>Laissés sur le serveur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The server has the sync&apos;s changes; the next sync compares both sides again.</source>
        <translation>Le serveur a reçu les modifications de la synchronisation&#xa0;; la prochaine synchronisation comparera de nouveau les deux côtés.</translation>
    </message>
    <message>
        <source>The record of this sync could not be written (%1); the next sync compares both sides again.</source>
        <translation>Le suivi de cette synchronisation n&apos;a pas pu être écrit (%1)&#xa0;; la prochaine synchronisation comparera de nouveau les deux côtés.</translation>
    </message>
    <message>
        <source>%1 has a password and was not synced: sync it with &quot;dexmoor --sync&quot; at a terminal.</source>
        <translation>%1 a un mot de passe et n&apos;a pas été synchronisé&#xa0;: synchronisez-le avec «&#xa0;dexmoor --sync&#xa0;» dans un terminal.</translation>
    </message>
    <message>
        <source>%1 was not synced: its sync record %2 could not be read: %3.</source>
        <translation>%1 n&apos;a pas été synchronisé&#xa0;: son suivi de synchronisation %2 n&apos;a pas pu être lu&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 is not linked to an address book: link it in the window first.</source>
        <translation>%1 n&apos;est associé à aucun carnet d&apos;adresses&#xa0;: associez-le d&apos;abord dans la fenêtre.</translation>
    </message>
    <message>
        <source>Server password of %1 on %2: </source>
        <translation>Mot de passe du serveur pour %1 sur %2&#xa0;: </translation>
    </message>
    <message>
        <source>%1 was not synced: the secret store holds no password for %2 on %3 (%4).</source>
        <translation>%1 n&apos;a pas été synchronisé&#xa0;: le trousseau ne contient aucun mot de passe pour %2 sur %3 (%4).</translation>
    </message>
    <message>
        <source>No slot is linked to an address book.</source>
        <translation>Aucun emplacement n&apos;est associé à un carnet d&apos;adresses.</translation>
    </message>
</context>
<context>
    <name>SyncFailures</name>
    <message>
        <source>something went wrong</source>
        <translation>une erreur s&apos;est produite</translation>
    </message>
</context>
<context>
    <name>SyncPreview</name>
    <message>
        <source>Your choice for %1</source>
        <translation>Votre choix pour %1</translation>
    </message>
    <message>
        <source>no choice to make</source>
        <translation>aucun choix à faire</translation>
    </message>
    <message>
        <source>Sync with %1</source>
        <translation>Synchroniser avec %1</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>column of contact names</comment>
        <extracomment>Column headers: the contact&apos;s name, its values here, on the server, and the choice.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Ici</translation>
    </message>
    <message>
        <source>On the server</source>
        <translation>Sur le serveur</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Votre choix</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>&amp;Synchroniser</translation>
    </message>
</context>
<context>
    <name>SyncProgress</name>
    <message>
        <source>Dexmoor: sync</source>
        <translation>Dexmoor&#xa0;: synchronisation</translation>
    </message>
</context>
<context>
    <name>SyncSession</name>
    <message>
        <source>the card kept changing on the server while Dexmoor wrote it; try again later</source>
        <translation>la carte n&apos;a pas cessé de changer sur le serveur pendant que Dexmoor l&apos;écrivait&#xa0;; réessayez plus tard</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a card&apos;s name and why it could not be fetched</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SyncWording</name>
    <message>
        <source>%1 (%2)</source>
        <comment>value and label</comment>
        <extracomment>A value and its label: &quot;555 1234 (cell)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a picture of %1 KB</source>
        <translation>une image de %1 Ko</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label and value</comment>
        <extracomment>A field&apos;s label and its value: &quot;Voice # 222&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>added</source>
        <extracomment>What a sync does to a contact on one side (here or on the server): it is added.</extracomment>
        <translation>ajouté</translation>
    </message>
    <message>
        <source>updated</source>
        <extracomment>What a sync does to a contact on one side: its values change.</extracomment>
        <translation>mis à jour</translation>
    </message>
    <message>
        <source>yours: %1</source>
        <extracomment>A conflict&apos;s values here: &quot;yours: Voice # 222&quot;.</extracomment>
        <translation>vos valeurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>kept aside at the last sync: %1</source>
        <translation>valeurs mises de côté à la dernière synchronisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>the server&apos;s: %1</source>
        <translation>valeurs du serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>deleted (deleted on the server)</source>
        <translation>supprimé (supprimé sur le serveur)</translation>
    </message>
    <message>
        <source>deleted (deleted here)</source>
        <translation>supprimé (supprimé ici)</translation>
    </message>
    <message>
        <source>comes back (changed on the server after it was deleted here)</source>
        <translation>revient (modifié sur le serveur après sa suppression ici)</translation>
    </message>
    <message>
        <source>made again (changed here after it was deleted there)</source>
        <translation>recréé (modifié ici après sa suppression sur le serveur)</translation>
    </message>
    <message>
        <source>not taken: no free record</source>
        <translation>non repris&#xa0;: aucune fiche libre</translation>
    </message>
    <message>
        <source>left untouched</source>
        <translation>laissé intact</translation>
    </message>
    <message>
        <source>left as it was</source>
        <translation>laissé tel quel</translation>
    </message>
    <message>
        <source>too large to fetch: left out</source>
        <translation>trop volumineux pour être récupéré&#xa0;: laissé de côté</translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <extracomment>A sync&apos;s count of contacts taken from the server.</extracomment>
        <translation>
            <numerusform>%n reçu</numerusform>
            <numerusform>%n reçus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <extracomment>A sync&apos;s count of contacts sent to the server.</extracomment>
        <translation>
            <numerusform>%n envoyé</numerusform>
            <numerusform>%n envoyés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted here</source>
        <translation>
            <numerusform>%n supprimé ici</numerusform>
            <numerusform>%n supprimés ici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>%n supprimé sur le serveur</numerusform>
            <numerusform>%n supprimés sur le serveur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts kept as yours</source>
        <translation>
            <numerusform>%n conflit résolu en gardant vos valeurs</numerusform>
            <numerusform>%n conflits résolus en gardant vos valeurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts taken from the server</source>
        <translation>
            <numerusform>%n conflit résolu avec les valeurs du serveur</numerusform>
            <numerusform>%n conflits résolus avec les valeurs du serveur</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced with %1: %2.</source>
        <extracomment>%1 is the address book&apos;s name, %2 the list of what changed (&quot;2 received, 1 sent&quot;).</extracomment>
        <translation>Synchronisé avec %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>rien à modifier</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Ends a list of names that is cut short.</extracomment>
        <translation>et %1 de plus</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts left on the server, untouched, for want of free records or a name: %1.</source>
        <translation>
            <numerusform>%n contact laissé intact sur le serveur, faute de fiche libre ou de nom&#xa0;: %1.</numerusform>
            <numerusform>%n contacts laissés intacts sur le serveur, faute de fiches libres ou de nom&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards could not be fetched and were left out, to be tried again at the next sync: %1.</source>
        <translation>
            <numerusform>%n carte n&apos;a pas pu être récupérée et a été laissée de côté&#xa0;; un nouvel essai aura lieu à la prochaine synchronisation&#xa0;: %1.</numerusform>
            <numerusform>%n cartes n&apos;ont pas pu être récupérées et ont été laissées de côté&#xa0;; un nouvel essai aura lieu à la prochaine synchronisation&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <extracomment>The sync preview&apos;s first sentence: %1 says how many contacts change (&quot;3 contacts change&quot;), %2 how many stay (&quot;1 stays as it is&quot;).</extracomment>
        <translation>%1&#xa0;; %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts change</source>
        <translation>
            <numerusform>%n contact change</numerusform>
            <numerusform>%n contacts changent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stay as they are</source>
        <translation>
            <numerusform>%n reste tel quel</numerusform>
            <numerusform>%n restent tels quels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides: choose, for each, whose values to keep.</source>
        <translation>
            <numerusform>%n a changé des deux côtés&#xa0;: choisissez quelles valeurs garder.</numerusform>
            <numerusform>%n ont changé des deux côtés&#xa0;: choisissez, pour chacun, quelles valeurs garder.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the first sync: contacts here and on the server are paired by Name.</source>
        <translation>C&apos;est la première synchronisation&#xa0;: les contacts d&apos;ici et ceux du serveur sont appariés par Nom.</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Garder mes valeurs</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>Prendre celles du serveur</translation>
    </message>
    <message>
        <source>Keep mine (ask again next time)</source>
        <translation>Garder mes valeurs (redemander la prochaine fois)</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>laissé tel quel</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the system gave no reason</source>
        <translation>le système n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>votre quota de disque est épuisé</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>le fichier dépasserait la taille permise par le système</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>permission was refused</source>
        <translation>l&apos;autorisation a été refusée</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>une partie du chemin est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>le disque a signalé une erreur pendant l&apos;écriture</translation>
    </message>
    <message>
        <source>the name is too long for the disk</source>
        <translation>le nom est trop long pour le disque</translation>
    </message>
    <message>
        <source>a link in the path leads round in a circle</source>
        <translation>un lien du chemin tourne en rond</translation>
    </message>
</context>
<context>
    <name>TextBytes</name>
    <message>
        <source>its UTF-16 text is damaged</source>
        <translation>son texte UTF-16 est endommagé</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>it holds no vCard</source>
        <translation>il ne contient aucune vCard</translation>
    </message>
</context>
<context>
    <name>WebDavXml</name>
    <message>
        <source>the server&apos;s answer is not a WebDAV multi-status document</source>
        <translation>la réponse du serveur n&apos;est pas un document multi-status WebDAV</translation>
    </message>
    <message>
        <source>the server&apos;s answer is malformed XML (%1)</source>
        <translation>la réponse du serveur est un XML mal formé (%1)</translation>
    </message>
</context>
<context>
    <name>WindowSlots</name>
    <message>
        <source>%1 is open in the Dexmoor window with changes not yet saved. Save them there (or take them back) first; nothing was changed.</source>
        <translation>%1 est ouvert dans la fenêtre de Dexmoor avec des modifications non enregistrées. Enregistrez-les là-bas (ou annulez-les) d&apos;abord&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The Dexmoor window is waiting for an answer. Answer it first; nothing was changed.</source>
        <translation>La fenêtre de Dexmoor attend une réponse. Répondez-y d&apos;abord&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is being synced in the Dexmoor window. Try again when that has ended; nothing was changed.</source>
        <translation>%1 est en cours de synchronisation dans la fenêtre de Dexmoor. Réessayez quand elle sera terminée&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>change from the command line</source>
        <translation>la modification en ligne de commande</translation>
    </message>
    <message>
        <source>%1 was changed in the Dexmoor window but could not be saved; the window says why.</source>
        <translation>%1 a été modifié dans la fenêtre de Dexmoor mais n&apos;a pas pu être enregistré&#xa0;; la fenêtre en indique la raison.</translation>
    </message>
    <message>
        <source>The Dexmoor window opened another slot meanwhile; nothing was changed.</source>
        <translation>La fenêtre de Dexmoor a ouvert un autre emplacement entre-temps&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 was opened in the Dexmoor window meanwhile; nothing was changed here.</source>
        <translation>%1 a été ouvert dans la fenêtre de Dexmoor entre-temps&#xa0;; rien n&apos;a été modifié ici.</translation>
    </message>
    <message>
        <source>%1 was changed in the Dexmoor window meanwhile; nothing was changed here.</source>
        <translation>%1 a été modifié entre-temps dans la fenêtre de Dexmoor ; rien n’a été modifié ici.</translation>
    </message>
    <message>
        <source>%1 is being synced by another Dexmoor command. Try again when that has ended; nothing was changed.</source>
        <translation>%1 est en cours de synchronisation par une autre commande Dexmoor. Réessayez quand elle sera terminée ; rien n’a été modifié.</translation>
    </message>
</context>
</TS>
