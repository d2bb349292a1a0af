<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AviPlayer</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Erreur fatale</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error opening files</source>
        <translation>Erreur à l&apos;ouverture des fichiers</translation>
    </message>
</context>
<context>
    <name>CalibrationWriter</name>
    <message>
        <source>%1 dots per metre do not fit into a JPEG header</source>
        <translation>%1 points par mètre ne tiennent pas dans un en-tête JPEG</translation>
    </message>
    <message>
        <source>this kind of picture cannot keep a calibration</source>
        <translation>ce type d&apos;image ne peut pas conserver d&apos;étalonnage</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>le dossier de la corbeille %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be written: %2</source>
        <translation>impossible d&apos;écrire dans le dossier de la corbeille %1 : %2</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Appuyez sur Échap pour quitter le mode plein écran</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>The stored video folder &quot;%1&quot; cannot be used; videos go to %2.</source>
        <translation>Le dossier vidéo enregistré « %1 » est inutilisable ; les vidéos vont dans %2.</translation>
    </message>
    <message>
        <source>The stored photo folder &quot;%1&quot; cannot be used; photos go to %2.</source>
        <translation>Le dossier photo enregistré « %1 » est inutilisable ; les photos vont dans %2.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Please check the actual dimension.</source>
        <translation>Veuillez vérifier la dimension réelle.</translation>
    </message>
    <message>
        <source>A size in pixels gives no magnification: choose mm, cm or inch under Set Units, then calibrate.</source>
        <translation>Une taille en pixels ne donne aucun grossissement : choisissez mm, cm ou inch dans « Choisir l&apos;unité », puis étalonnez.</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Ajuster le grossissement</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimension réelle :</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Grossissement ajusté :</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Utiliser le gross. ajusté pour la mesure</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vedrisco Pro</source>
        <translation>Vedrisco Pro</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Preview Size</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Dossier des photos</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Dossier des vidéos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Please connect your Microscope to your computer!</source>
        <translation>Veuillez connecter votre microscope à votre ordinateur !</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Grossissement : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>The photo was not taken.</source>
        <translation>La photo n&apos;a pas été prise.</translation>
    </message>
    <message>
        <source>The photo could not be saved in %1: %2</source>
        <translation>La photo n&apos;a pas pu être enregistrée dans %1 : %2</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>La vidéo n&apos;a pas pu être enregistrée dans %1 : %2</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Pour effectuer des mesures, veuillez d&apos;abord
procéder à un étalonnage, ou vérifier
que le grossissement affiché convient
aux photos à prendre !</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Aucun grossissement antérieur trouvé,
veuillez d&apos;abord procéder à un étalonnage !</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened.</source>
        <translation>Le microscope a été trouvé mais n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened: %1</source>
        <translation>Le microscope a été trouvé mais n&apos;a pas pu être ouvert : %1</translation>
    </message>
</context>
<context>
    <name>MeasureContext</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>MediaCheck</name>
    <message>
        <source>Its frame rate of %1 frames per second cannot be played.</source>
        <translation>Une fréquence de %1 images par seconde ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The file holds a still picture, not a video.</source>
        <translation>Le fichier contient une image fixe, pas une vidéo.</translation>
    </message>
    <message>
        <source>The file holds no video.</source>
        <translation>Le fichier ne contient aucune vidéo.</translation>
    </message>
    <message>
        <source>No picture came within %1 seconds.</source>
        <translation>Aucune image n&apos;est venue en %1 secondes.</translation>
    </message>
    <message>
        <source>The file holds no picture that can be shown.</source>
        <translation>Le fichier ne contient aucune image affichable.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalle (s) :</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Durée vidéo (s) :</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Nombre total :</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Nombre pris :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>L&apos;heure de début doit être postérieure à l&apos;heure actuelle du système !</translation>
    </message>
    <message>
        <source>Starts in %1:%2:%3</source>
        <translation>Début dans %1:%2:%3</translation>
    </message>
    <message>
        <source>The recording time must be at least one second!</source>
        <translation>La durée d&apos;enregistrement doit être d&apos;au moins une seconde !</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Trait plein</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Pointillés</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Trait-point</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Trait-point-point</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>A magnification of %1 is more than a photo can hold; the highest is %2.</source>
        <translation>Un grossissement de %1 dépasse ce qu&apos;une photo peut contenir ; le plus élevé est %2.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Retirer les images</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Voulez-vous vraiment retirer de la liste les photos sélectionnées ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move the %n listed file(s) to the trash?</source>
        <translation>
            <numerusform>Voulez-vous vraiment mettre à la corbeille %n fichier listé ?</numerusform>
            <numerusform>Voulez-vous vraiment mettre à la corbeille les %n fichiers listés ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you really want to move %1 to the trash?</source>
        <translation>Voulez-vous vraiment mettre %1 à la corbeille ?</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2: %3.</source>
        <translation>Impossible d&apos;enregistrer %1 sous %2 : %3.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Impossible de copier %1 : %2</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Supprimer des fichiers</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot be moved to the trash:
%1
Delete them for good? They cannot be restored.</source>
        <translation>
            <numerusform>%n fichier ne peut pas être mis à la corbeille :
%1
Le supprimer définitivement ? Il ne pourra pas être restauré.</numerusform>
            <numerusform>%n fichiers ne peuvent pas être mis à la corbeille :
%1
Les supprimer définitivement ? Ils ne pourront pas être restaurés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>Impossible de supprimer %1 : %2.</translation>
    </message>
    <message numerus="yes">
        <source>The list file %1 is damaged: %n entries could be read from it. The damaged file is kept as %2.</source>
        <translation>
            <numerusform>Le fichier de liste %1 est endommagé : %n entrée a pu en être lue. Le fichier endommagé est conservé sous %2.</numerusform>
            <numerusform>Le fichier de liste %1 est endommagé : %n entrées ont pu en être lues. Le fichier endommagé est conservé sous %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 is damaged and cannot be kept as %2: %3. The list will not be saved over it.</source>
        <translation>Le fichier de liste %1 est endommagé et ne peut pas être conservé sous %2 : %3. La liste ne sera pas enregistrée par-dessus.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Il n&apos;y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>The name does not end in the suffix of a picture format: use .jpg, .bmp, .png or .tif.</source>
        <translation>Le nom ne se termine pas par l&apos;extension d&apos;un format d&apos;image : utilisez .jpg, .bmp, .png ou .tif.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 n&apos;est pas un fichier image.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 ne peut pas être lu comme une image.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2*%3 pixels.</source>
        <translation>%1 est trop grand pour être affiché : %2*%3 pixels.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Calibration not saved</source>
        <translation>Étalonnage non enregistré</translation>
    </message>
    <message>
        <source>The calibration could not be saved in %1:
%2</source>
        <translation>L&apos;étalonnage n&apos;a pas pu être enregistré dans %1 :
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajuster la taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Grossissement : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Définir le grossissement</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Réinitialiser le grossissement</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Définir le grossissement de l&apos;image</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Définir le grossissement de capture</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Réinitialiser le grossissement de l&apos;image</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Réinitialiser le grossissement de capture</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Segment libre</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Ligne brisée</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cercle par le rayon</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cercle par le diamètre</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Angle par trois points</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Choisir l&apos;unité</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriétés du trait</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>%1 is not a magnification; the picture keeps its own.</source>
        <translation>%1 n&apos;est pas un grossissement ; l&apos;image garde le sien.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Saisissez le grossissement exact, sinon les mesures seront fausses !

 Définir le grossissement :(1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Définir le grossissement de l&apos;image</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Définir le grossissement de capture</translation>
    </message>
    <message>
        <source>Image not saved</source>
        <translation>Image non enregistrée</translation>
    </message>
    <message>
        <source>The image could not be saved as %1:
%2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous %1 :
%2</translation>
    </message>
    <message>
        <source>%1 is the picture shown: save the annotated picture under another name.</source>
        <translation>%1 est l&apos;image affichée : enregistrez l&apos;image annotée sous un autre nom.</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>The recording %1 was stopped: its disk is nearly full.</source>
        <translation>L&apos;enregistrement %1 a été arrêté : son disque est presque plein.</translation>
    </message>
    <message>
        <source>The recording %1 was stopped: the file could not be written (%2).</source>
        <translation>L&apos;enregistrement %1 a été arrêté : le fichier n&apos;a pas pu être écrit (%2).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Vedrisco Pro</source>
        <translation>Vedrisco Pro</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>L&apos;image a été modifiée.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Halvenor is already running.</source>
        <translation>Halvenor est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>a recording is open already</source>
        <translation>un enregistrement est déjà ouvert</translation>
    </message>
    <message>
        <source>there is no picture to record</source>
        <translation>il n&apos;y a aucune image à enregistrer</translation>
    </message>
    <message>
        <source>its disk is nearly full</source>
        <translation>son disque est presque plein</translation>
    </message>
</context>
</TS>
