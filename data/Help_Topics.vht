þStarting Voltrane¿
¿Voltrane draws electrical control schematics and small electronic circuit diagrams on a page-sized canvas. Start it from its program folder (or with scripts/run.sh from the source folder, which also builds it).

On the first start the program makes its data folder "Voltrane" in your documents folder, with the folders "Drawings", "Bitmaps" and "Data Files", and copies the drawings shipped with it into "Drawings".

The window opens maximised with an empty drawing named Untitled on an 8.5 x 11 inch portrait page. Its caption shows the current symbol library and the name of the open file.

If another copy of the program is already running, it says so as it starts.

þThe Program WindowÀ
ÀFrom top to bottom the window holds the menu bar, the tool bar, the palette of symbol buttons on the left beside the page frame with the canvas, and the black status line at the foot.

The tool bar holds the RESET button, the colour button with the box that shows the drawing colour, the snap button, the coordinates of the pointer, the zoom buttons and the symbol scale.

The status line always tells you the next step of the tool you are using, for example where to click next or which key ends the tool.

Closing the window asks whether a changed drawing is to be saved, then ends the program.

þThe Data FoldersÁ
ÁYour work is kept in the folder "Voltrane" in your documents folder:

Drawings - your drawings (.vtd) and templates (.tpl). The file dialog opens here.
Bitmaps - pictures of the canvas saved with File > Save Image as Bitmap.
Data Files - the preferences file "UserPreferences.upf" (the default printer, a printer option and the print line weight) and the error log "Error Log.txt".

"Error Messages.txt" in the data folder traces the last start, step by step. If a start ever fails, its last "Entering ..." line names the step that was running.

The help topics ("Help_Topics.vht"), the favourite folder list ("Favorite Folders.vfl") and the crash copy of the drawing ("Temp_Drawing.vtd") are kept beside the program itself.

þThe PaletteÂ
ÂThe palette at the left of the window holds the buttons of the NEMA Electrical library: 92 buttons on most screens, 88 on a screen of low height. The first buttons are the drawing tools (Text, Connection Point, Dashed Line, Line, the four arcs, the two circles, Dashed Square and Square); the others are device symbols such as contacts, coils, push buttons, limit switches, timers, fuses, transformers, lamps and terminals.

A button whose picture has not been drawn yet shows its caption as text instead.

Some buttons have variants, for example a symbol drawn horizontally or vertically. Clicking such a button opens a small strip of its variants beside it; click the variant you want.

The Libraries menu names the NEMA Electrical, Electronic and IEC libraries; in this version only NEMA Electrical is filled.

þPlacing DevicesÃ
ÃClick a device button in the palette: the button stays selected and the status line asks for a location. Move the pointer over the canvas: the symbol follows it as a red outline, which turns blue when the pointer stands on a snap point. The coordinates beside the tool bar show the snapped point in inches.

Click to place the symbol at the snapped point. The tool stays armed, so you can place the same symbol again with the next click. Press RESET to end it.

Many devices are placed with a label (see Device Labels). Edit > Drawing Attributes > Repeat Previous Device (Ctrl+T) arms the last device again.

The symbols of most contacts, switches, transistors, the pressure and proximity switches and the other kinds finished so far are drawn; a device kind whose drawing is not finished yet places nothing visible.

þDevice LabelsÄ
ÄWith Options > Attach Labels for Popular Devices checked (the default), placing a popular device, such as a contact or a coil, also places a text label next to it. The status line then asks you to type a name for the device: type it into the text box (for example CR1) and press Enter.

A label is an ordinary text label of the drawing: it is saved, printed, selected and deleted like any other text.

þText LabelsÅ
ÅClick the Text button of the palette. The status line asks you to click an insertion point; the text follows the pointer as a preview.

Type the text into the text box, then click on the canvas to place it, or press Enter to place it where the pointer stands. You may edit the text before or after choosing the place. Press RESET when you have finished.

New labels use the default label font. An empty text is placed as "Type New Text".

þLines and Dashed LinesÆ
ÆClick the Line or Dashed Line button of the palette. Click a start point on the canvas, then click each further corner: the line is drawn segment by segment, each segment from the last point to the new one, with every point snapped. A double click ends the chain; click again for a new chain, or press RESET to end the tool.

The Heavy and Thin buttons beside the snap button choose the weight of the lines you draw next. Dashes show only on thin lines.

þSquares, Circles and ArcsÇ
ÇSquare and Dashed Square: click one corner, then the opposite corner.

Small Circle and Large Circle: a small panel opens where you can edit the radius in inches; then click the centre on the canvas.

Arc Down, Arc Up, Arc Left and Arc Right: edit the radius and the start and end angles in degrees in the panel, then click the centre. Angles are counted counter-clockwise from three o'clock.

A radius that is not a number is refused with "Radius information invalid.".

þConnection PointsÈ
ÈThe Connection Point button places a solid dot where wires join. Click the button, then click each junction on the canvas; every point snaps to the grid like any other device.

þSnap and the GridÉ
ÉEvery point you place snaps to the nearest point of the snap grid, 0.25 inch by default. The quarter-inch grid is shown on the canvas.

The snap button of the tool bar shows the current snap. Left click it to change the snap; right click it to go back to the default of 0.25 inch. Options > Edit Snap (F2) does the same as a left click. The < and > buttons beside it halve and double the snap.

þZoom and ScrollingÊ
ÊThe zoom buttons of the tool bar and Edit > Zoom In and Edit > Zoom Out enlarge or reduce the view of the page, by a factor of 1.25 for each step. Zooming changes only the view: the drawing keeps its size in inches and prints at full scale.

The scroll bars of the page frame move the view over a page larger than the window.

þSymbol ScaleË
ËThe symbol scale box of the tool bar sets the size at which new device symbols are drawn: choose a scale from its list, or type one and press its OK button. Symbols already placed keep their size.

þSelectingÌ
ÌPress RESET so that no tool is armed. Then:

Click a line to select it.
Drag from the upper left to the lower right to draw a selection band: everything inside it is selected.
Move the pointer over a device: a small red grip appears over it; click the grip to select the device.
Edit > Drawing Attributes > Select All (Ctrl+A) selects everything.

Selected items are drawn in the selection colour, and the status line counts the selected devices. RESET clears the selection.

þDeleting, Copying and MovingÍ
ÍEdit > Drawing Attributes > Delete Selected Devices (Shift+Del) deletes everything selected. With nothing selected it says "Nothing selected to delete.". A deletion can be undone with Ctrl+Z.

Copying, moving and pasting a selection (Ctrl+C, Ctrl+M and Ctrl+V) are not available in this version yet.

þUndo and RedoÎ
ÎEdit > Drawing Attributes > Undo Last Action (Ctrl+Z) takes back the last change to the drawing: a placed device or label, a line, a deletion. Redo Last Action (Ctrl+R) puts back what was undone.

The program remembers the last 500 steps. When there is nothing more to take back it says "Nothing more can be undone."; when nothing more can be put back, "Nothing more can be re-done.".

þResetÏ
ÏThe RESET button of the tool bar (also Edit > Drawing Attributes > Reset Drawing) ends whatever tool is running, clears every selection, redraws the canvas and shows "Drawing Reset and Ready. Click on a symbol for placement." in the status line.

Press it whenever you are unsure what the next click will do. The Escape key on the canvas is not active in this version yet; use the button.

þNew Drawings and TemplatesÐ
ÐFile > New Drawing (Ctrl+N) starts an empty drawing named Untitled. If the open drawing has changed, you are asked first whether to save it; Cancel keeps it open.

A template (.tpl) is a drawing saved as a starting point, for example a page border with a title block. Save a drawing as a template by choosing "Template File" as its type in File > Save As. The template "Control Panel Border.tpl" is shipped with the program.

þOpening DrawingsÑ
ÑFile > Open Existing Drawing (Ctrl+O) shows the file dialog in your "Drawings" folder, listing drawings (.vtd) and templates (.tpl). Click a file to see a small black preview of it; the open drawing is not touched by a preview. "Open this File", a double click or Enter opens it.

If the open drawing has changed, you are asked first whether to save it.

Pictures inserted into a drawing are kept in a folder named after the drawing beside it; a picture that cannot be found is reported when the drawing opens.

þSaving DrawingsÒ
ÒFile > Save Current Drawing (Ctrl+S) saves the drawing under its name. A drawing that has no name yet (Untitled) opens Save As instead.

File > Save As shows the file dialog with a name box: type the name, choose the type ("Standard Drawing" or "Template File") and the folder, and save. You are asked before an existing file is overwritten. The status line says "File saved." when it is done.

Names may not hold any of the characters / \ : * ? < > | or a double quote.

þThe File DialogÓ
ÓThe program's own file dialog opens drawings and saves them under new names. It shows the drive and folder lists, the files of the folder shown, and a preview of the file you last clicked.

"Create New Folder" makes a folder below the one shown and goes into it. The "Look in My Favorite Folders" box takes you to a folder of your favourite folder list (see Favorite Folders). Cancel/Exit closes the dialog without doing anything.

þFavorite FoldersÔ
ÔThe "Look in My Favorite Folders" box of the file dialog lists the folders kept in "Favorite Folders.vfl" beside the program, one folder per line. Choose one and press Go to show it in the dialog.

A window for adding and removing favourite folders is not available in this version yet; the list can be edited with a plain text editor while the program is closed.

þRestoring After a CrashÕ
ÕBefore each placement the program writes a copy of the drawing to "Temp_Drawing.vtd" beside the program. If the program or the computer stopped before you saved, start the program again and choose File > Restore File from Crash: the copy is opened as the current drawing. Save it under a name at once.

þPrintingÖ
ÖFile > Print Circuit (Ctrl+P) opens the print dialog. Choose a printer from the list and the number of copies, then press Print.

The drawing prints at full scale on the paper size and orientation of its page layout, one page per copy. Lines print at the print line weight, heavy lines at twice that weight, and white prints as black. The caption of the dialog counts the copies while they print; Cancel Print stops the run before its next copy.

An 11 x 17 landscape page goes on Ledger paper, or turned on Tabloid paper where the printer has no Ledger.

þPrinting to PDF×
×The printer list always ends with "PDF File". Printing to it writes the file "Voltrane Printout.pdf" in your documents folder, edge to edge with no unprintable margin, so the drawing can be printed where no printer is installed or sent to someone else. A new printout replaces the previous file of that name.

þPrinter Options and Line WeightØ
ØOptions > Printer Options chooses the printer and the print line weight, from 1 to 6 printer pixels. The choice holds until the program ends; check "Save Printer and Options as Default" to keep it for every later start. The defaults are kept in lines 22 to 24 of "UserPreferences.upf" in "Data Files".

þSaving the Canvas as a BitmapÙ
ÙFile > Save Image as Bitmap (Ctrl+B) saves what the canvas shows as a picture. When the grid is shown you are first asked whether the grid is to be saved in the picture too.

Type a plain file name: the picture is saved as a .bmp file in your "Bitmaps" folder (you are asked before a file is overwritten) and opened in the desktop's image viewer.

þPage LayoutsÚ
ÚA drawing has a page layout: a page size and an orientation, such as 8.5 x 11 portrait or 11 x 17 landscape. Twelve sizes are known, inch and metric, each portrait or landscape. The canvas is sized to the page, and the drawing prints on the paper of that size.

New drawings use 8.5 x 11 portrait; a drawing you open brings its own layout with it. Changing the layout from the Layout menu is not available in this version yet.

þDrawing ColorsÛ
ÛThe box beside the colour button of the tool bar shows the colour in which new symbols, lines and shapes are drawn. The colour is saved with each item and printed as it is, except that white prints as black.

Choosing another colour from the colour palette is not available in this version yet.

þUser Symbols and LibrariesÜ
ÜUser symbols are symbols of your own, designed from drawn elements and kept in user libraries of their own; they appear as further palette buttons. The default user library is "User Symbols", as the window's caption shows.

Designing, saving and placing user symbols, and the user library commands of the Libraries and Manage menus, are not available in this version yet.

þThe Options MenuÝ
ÝThe Options menu holds the settings of the drawing session: Edit Snap (F2), Show Grid, Attach Labels for Popular Devices, Separate Symbol Name from Number, Enable Thick Symbols, Enable Black Background, Printer Options and Enable Color Change for Labels, among others. A check mark shows which settings are on. Settings other than the printer hold until the program ends.

In this version the check marks show the settings in force; switching the settings from the menu is not available yet, except Edit Snap and Printer Options.

þKeyboard ShortcutsÞ
ÞF1 - this help
Ctrl+N - new drawing
Ctrl+O - open a drawing
Ctrl+S - save the drawing
Ctrl+B - save the canvas as a bitmap
Ctrl+P - print
Ctrl+Q - exit
Ctrl+A - select all
Shift+Del - delete the selection
Ctrl+Z - undo
Ctrl+R - redo
Ctrl+T - repeat the previous device
F2 - change the snap
Enter - place the typed text of the text tool

In the help window: Ctrl+N new topic, Ctrl+P print the topic, Ctrl+S save the help file, Ctrl+R rename the topic, Ctrl+D delete the topic, Ctrl+F find, Ctrl+G find again.

þDemonstration Drawingsß
ßHelp > Open Demonstrational Drawing 1 opens "Demo1.vtd", a start/stop station with a seal-in contact; Help > Open Demonstrational Drawing 2 opens "Demo2.vtd", a control relay with indicator lamps. If the open drawing has changed you are asked first whether to save it.

The "Drawings" folder also holds "Motor Forward Power And Logic.vtd", "Motor Reverse Power And Logic.vtd" and the template "Control Panel Border.tpl".

þUsing Helpà
àThe list at the top shows the help topics in alphabetical order. Click a topic, or move through the list with the arrow keys, to show its text below; the title of the topic stands above the text.

File > Print Displayed Topic (Ctrl+P) prints the topic on the current printer, with its lines broken as the window shows them, so a wider window gives longer lines. File > Copy Selected Topic and Description puts the title and the text on the clipboard, to paste into another program.

Options > Refresh Help Topics reads the topics again from the help file, dropping changes that were not saved.

þSearching Helpá
áType a word or phrase into the "Search for..." box and press Find Now (or Enter, or Ctrl+F). The first topic whose text holds it is shown with the phrase selected. Find Again (Ctrl+G) finds the next place, in the same topic first and then in the following topics; at the end it says "End of Search".

Letter case does not count. Only the texts are searched, not the titles. A phrase of several words is found only where the words stand together, in that order, so single words give the most predictable results.

þEditing Help Topicsâ
âThe help topics can be changed and added to:

File > Create a New Help Topic (Ctrl+N) asks for a title; type the text into the text box and save.
Type into the text of any topic to change it.
File > Save Current Help File (Ctrl+S) saves the changes.
Edit > Rename Current Topic (Ctrl+R) gives the topic a new title.
Edit > Delete Current Help Topic (Ctrl+D) deletes it, after a question.

If you choose another topic or close the window with changes unsaved, you are asked whether to save them. The help file holds at most 63 topics. Titles may not contain the characters from an inverted question mark to a small thorn, and texts may not contain a small thorn, because the help file uses them to mark its topics.

þErrors and the Error Logã
ãWhen something goes wrong the program shows a "Program Error" box with the date and time, where the error happened, and the error's number and description, and it adds the same entry to "Error Log.txt" in "Data Files". The same error is shown only once in a row, but every occurrence is logged.

If you report a problem, please include the entries of the error log.

þNot There Yetä
äVoltrane is being built up step by step. This version draws, places, selects, deletes, undoes, saves, opens and prints. It does not yet have:

the drawings of some device kinds, and the pictures of many palette buttons;
the IEC and Electronic libraries, user symbols and user libraries;
copy, move and paste of a selection, the Escape and arrow keys on the canvas, selecting and dragging inserted pictures, the colour palette and the Layout menu commands;
the favourite folder manager, the page layout and text properties dialogs, and the circuit simulation.

