-- Gaugemark database, schema version 1.
--
-- Run once, inside one transaction, when the program creates a new database
-- file. The program sets user_version and application_id itself.
--
-- Conventions used throughout:
--   * every table has an automatically numbered ID; AUTOINCREMENT keeps keys
--     strictly increasing, because new rows are found again as MAX(ID);
--   * references to other rows are plain integers where 0 means "none", so
--     there are no foreign keys (removing a lookup row may leave a dangling
--     key on purpose, and the item list shows such items as "none");
--   * yes/no columns hold 0 or 1 only, which is what SQLite's TRUE and FALSE
--     literals compare against;
--   * text compares without regard to case (duplicate collection names,
--     captions and LIKE searches all rely on that);
--   * dates are "YYYYMMDD" text so that ordering and BETWEEN on the text are
--     chronological;
--   * text widths and value ranges are enforced by the record objects, which
--     can tell the user what is wrong; the file only guards yes/no columns.


-- ---------------------------------------------------------------------------
-- Collections: one row per inventory, spotting group or the layouts
-- collection. IDs 0 to 5 are reserved for caption templates and 14 is the one
-- layouts collection, so user collections start at 15.
CREATE TABLE Collections (
    ID              INTEGER PRIMARY KEY AUTOINCREMENT,
    CollectionName  TEXT COLLATE NOCASE,
    Description     TEXT COLLATE NOCASE,
    DateAdded       TEXT COLLATE NOCASE,
    ThumbPath       TEXT COLLATE NOCASE,
    CollectionType  INTEGER NOT NULL DEFAULT 0,
    "Default"       INTEGER NOT NULL DEFAULT 0 CHECK ("Default" IN (0, 1))
);
CREATE INDEX ix_Collections_CollectionName ON Collections (CollectionName);
CREATE INDEX ix_Collections_CollectionType ON Collections (CollectionType);


-- ---------------------------------------------------------------------------
-- System: display settings, one row per collection. The row of collection 0
-- is the template copied for every new collection and also holds the global
-- colour scheme. The copy takes every column after ID, so new columns must be
-- added at the end.
CREATE TABLE System (
    ID                 INTEGER PRIMARY KEY AUTOINCREMENT,
    CollectionID       INTEGER NOT NULL,
    LastTimeRun        TEXT COLLATE NOCASE,
    HTMLScroller       INTEGER NOT NULL DEFAULT 0 CHECK (HTMLScroller IN (0, 1)),
    SubTitleField      TEXT COLLATE NOCASE,
    -- Counts and pixel sizes; settings are written as quoted text, which the
    -- INTEGER affinity turns back into numbers.
    DefaultWidth       INTEGER DEFAULT 0 ,
    NoItems            INTEGER DEFAULT 25,
    ShowThumbnails     INTEGER NOT NULL DEFAULT 0 CHECK (ShowThumbnails IN (0, 1)),
    ThumbnailX         INTEGER DEFAULT 50,
    ThumbnailY         INTEGER DEFAULT 50,
    BoldTitle          INTEGER NOT NULL DEFAULT 0 CHECK (BoldTitle IN (0, 1)),
    -- Colours: six hexadecimal digits, red-green-blue.
    S_BackColor        TEXT COLLATE NOCASE,
    S_ItemBackColor    TEXT COLLATE NOCASE,
    S_TextColor        TEXT COLLATE NOCASE,
    S_BorderColor      TEXT COLLATE NOCASE,
    Scheme             TEXT COLLATE NOCASE,
    PageColor          TEXT COLLATE NOCASE,
    SectionColor       TEXT COLLATE NOCASE,
    SectionApplyColor  TEXT COLLATE NOCASE,
    ScrollerColor      TEXT COLLATE NOCASE,
    FormColor          TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX ix_System_CollectionID ON System (CollectionID);


-- ---------------------------------------------------------------------------
-- Items: one row per collected thing. A layout and a spotting occasion are
-- items too, of the layouts collection and of a spotting group.
CREATE TABLE Items (
    ID                  INTEGER PRIMARY KEY AUTOINCREMENT,
    CollectionID        INTEGER NOT NULL,
    Title               TEXT COLLATE NOCASE,
    InventoryNumber     TEXT COLLATE NOCASE,
    AlarmCode           TEXT COLLATE NOCASE,
    -- Lookup keys are never null: loading an item converts them to integers.
    Artist              INTEGER NOT NULL DEFAULT 0,
    Category            INTEGER NOT NULL DEFAULT 0,
    SubCategory         INTEGER NOT NULL DEFAULT 0,
    Medium              INTEGER NOT NULL DEFAULT 0,
    Location            INTEGER NOT NULL DEFAULT 0,
    GeneralNotes        TEXT COLLATE NOCASE,
    HistoryNotes        TEXT COLLATE NOCASE,
    SaleDetails         TEXT COLLATE NOCASE,
    DimensionsDetails   TEXT COLLATE NOCASE,
    -- A spotting occasion keeps its date key here; other items a free date.
    OriginalDate        TEXT COLLATE NOCASE,
    OriginalDateAnnual  INTEGER NOT NULL DEFAULT 0 CHECK (OriginalDateAnnual IN (0, 1)),
    DimensionsHeight    REAL DEFAULT 0,
    DimensionsWidth     REAL DEFAULT 0,
    DimensionsDepth     REAL DEFAULT 0,
    -- C centimetres, E metres, I inches, M millimetres.
    DimensionsUnits     TEXT COLLATE NOCASE,
    Archived            INTEGER NOT NULL DEFAULT 0 CHECK (Archived IN (0, 1)),
    -- Read by the reports only; the item record leaves them alone.
    Signed              INTEGER NOT NULL DEFAULT 0 CHECK (Signed IN (0, 1)),
    Signage             TEXT COLLATE NOCASE
);
CREATE INDEX ix_Items_CollectionID ON Items (CollectionID, Title);
-- Inventory numbers are checked for uniqueness across every collection.
CREATE INDEX ix_Items_InventoryNumber ON Items (InventoryNumber);


-- ---------------------------------------------------------------------------
-- Lookup libraries: the makers and the four simple lists of each collection.
-- Every read is restricted to one collection and ordered by the name.

-- Artists: the makers of a collection, with dates, notes and a picture.
CREATE TABLE Artists (
    ID              INTEGER PRIMARY KEY AUTOINCREMENT,
    CollectionID    INTEGER NOT NULL,
    Name            TEXT COLLATE NOCASE,
    DOB             TEXT COLLATE NOCASE,
    DOD             TEXT COLLATE NOCASE,
    Description     TEXT COLLATE NOCASE,
    OtherWorks      TEXT COLLATE NOCASE,
    RelatedWebSite  TEXT COLLATE NOCASE,
    Image           BLOB
);
CREATE INDEX ix_Artists_CollectionID ON Artists (CollectionID, Name);

-- Category: categories of a collection.
CREATE TABLE Category (
    ID            INTEGER PRIMARY KEY AUTOINCREMENT,
    CollectionID  INTEGER NOT NULL,
    Category      TEXT COLLATE NOCASE
);
CREATE INDEX ix_Category_CollectionID ON Category (CollectionID, Category);

-- SubCategory: sub-categories of a collection (not tied to a category).
CREATE TABLE SubCategory (
    ID            INTEGER PRIMARY KEY AUTOINCREMENT,
    CollectionID  INTEGER NOT NULL,
    SubCategory   TEXT COLLATE NOCASE
);
CREATE INDEX ix_SubCategory_CollectionID ON SubCategory (CollectionID, SubCategory);

-- Medium: media of a collection.
CREATE TABLE Medium (
    ID            INTEGER PRIMARY KEY AUTOINCREMENT,
    CollectionID  INTEGER NOT NULL,
    Medium        TEXT COLLATE NOCASE
);
CREATE INDEX ix_Medium_CollectionID ON Medium (CollectionID, Medium);

-- Location: locations of a collection.
CREATE TABLE Location (
    ID            INTEGER PRIMARY KEY AUTOINCREMENT,
    CollectionID  INTEGER NOT NULL,
    Location      TEXT COLLATE NOCASE
);
CREATE INDEX ix_Location_CollectionID ON Location (CollectionID, Location);


-- ---------------------------------------------------------------------------
-- Captions: the name each collection gives to each item field. Rows of
-- collections 0, 2, 3, 4 and 5 are the starting sets for new collections.
-- Within a collection both the field and the caption are unique, ignoring
-- case: the caption set is keyed both ways and fails on a duplicate.
CREATE TABLE Captions (
    ID            INTEGER PRIMARY KEY AUTOINCREMENT,
    FieldName     TEXT COLLATE NOCASE NOT NULL,
    Caption       TEXT COLLATE NOCASE NOT NULL,
    CollectionID  INTEGER NOT NULL
);
CREATE UNIQUE INDEX ix_Captions_CollectionID_FieldName ON Captions (CollectionID, FieldName);

-- HTMLFields: the fields shown on a collection's HTML item page, in order.
CREATE TABLE HTMLFields (
    ID            INTEGER PRIMARY KEY AUTOINCREMENT,
    FieldName     TEXT COLLATE NOCASE NOT NULL,
    CollectionID  INTEGER NOT NULL,
    OrderBy       INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX ix_HTMLFields_CollectionID_FieldName ON HTMLFields (CollectionID, FieldName);


-- ---------------------------------------------------------------------------
-- Item media: references to files on disk; the files themselves are never
-- copied or deleted. The record objects write text blank-padded to the
-- column width, hence the exact width limits.

-- Photographs: an item's pictures; one of them is its default photograph.
CREATE TABLE Photographs (
    ID                INTEGER PRIMARY KEY AUTOINCREMENT,
    ChattelID         INTEGER NOT NULL,
    Title             TEXT COLLATE NOCASE,
    Notes             TEXT COLLATE NOCASE,
    PhotoDescription  TEXT COLLATE NOCASE,
    Path              TEXT COLLATE NOCASE,
    DefaultPhoto      INTEGER NOT NULL DEFAULT 0 CHECK (DefaultPhoto IN (0, 1))
);
CREATE INDEX ix_Photographs_ChattelID ON Photographs (ChattelID, Title);

-- Documents: an item's documents (receipts, certificates, manuals).
CREATE TABLE Documents (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    ChattelID    INTEGER NOT NULL,
    Title        TEXT COLLATE NOCASE,
    Description  TEXT COLLATE NOCASE,
    Path         TEXT COLLATE NOCASE,
    Type         TEXT COLLATE NOCASE
);
CREATE INDEX ix_Documents_ChattelID ON Documents (ChattelID);

-- Clips: an item's audio ("A") and video ("V") clips.
CREATE TABLE Clips (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    ChattelID    INTEGER NOT NULL,
    Title        TEXT COLLATE NOCASE,
    Description  TEXT COLLATE NOCASE,
    Path         TEXT COLLATE NOCASE,
    Type         TEXT COLLATE NOCASE
);
CREATE INDEX ix_Clips_ChattelID ON Clips (ChattelID);


-- ---------------------------------------------------------------------------
-- Valuations and costs.

-- ValuationHistory: an item's dated valuations; ValuationType 9999 marks a
-- variance entry that belongs to the valuation named in VarianceReference.
-- There is deliberately no CollectionID here: the valuation search joins this
-- table to Items and names CollectionID unqualified.
CREATE TABLE ValuationHistory (
    ID                 INTEGER PRIMARY KEY AUTOINCREMENT,
    ChattelID          INTEGER NOT NULL,
    VarianceReference  INTEGER NOT NULL DEFAULT 0,
    ValuationDate      TEXT COLLATE NOCASE,
    ValuationType      INTEGER NOT NULL DEFAULT 0,
    ValuationPresent   INTEGER NOT NULL DEFAULT 0 CHECK (ValuationPresent IN (0, 1)),
    ValuationNotes     TEXT COLLATE NOCASE,
    Amount             REAL DEFAULT 0,
    AmountUpper        REAL DEFAULT 0,
    IsRange            INTEGER NOT NULL DEFAULT 0 CHECK (IsRange IN (0, 1)),
    Percentage         INTEGER NOT NULL DEFAULT 0 CHECK (Percentage IN (0, 1)),
    Variance           INTEGER DEFAULT 0
);
CREATE INDEX ix_ValuationHistory_ChattelID ON ValuationHistory (ChattelID, ValuationDate);
CREATE INDEX ix_ValuationHistory_VarianceReference ON ValuationHistory (VarianceReference);
CREATE INDEX ix_ValuationHistory_ValuationType ON ValuationHistory (ValuationType);

-- ValuationTypes: the user's list of valuation kinds. Types are added without
-- a collection and so belong to all (0); removing a collection only clears
-- types that were given its ID.
CREATE TABLE ValuationTypes (
    ID            INTEGER PRIMARY KEY AUTOINCREMENT,
    Name          TEXT COLLATE NOCASE,
    CollectionID  INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_ValuationTypes_CollectionID ON ValuationTypes (CollectionID);

-- CostSchedule: an item's running costs, budgeted against actual.
CREATE TABLE CostSchedule (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    ChattelID        INTEGER NOT NULL,
    Details          TEXT COLLATE NOCASE,
    FollowUpDetails  TEXT COLLATE NOCASE,
    Budget           REAL DEFAULT 0,
    Actual           REAL DEFAULT 0,
    AdditionalNotes  TEXT COLLATE NOCASE,
    CreatedDate      TEXT COLLATE NOCASE,
    FollowUpDate     TEXT COLLATE NOCASE
);
CREATE INDEX ix_CostSchedule_ChattelID ON CostSchedule (ChattelID);


-- ---------------------------------------------------------------------------
-- Reminders: the diary, one dated line each; global, not per collection.
CREATE TABLE Reminders (
    ID            INTEGER PRIMARY KEY AUTOINCREMENT,
    ReminderDate  TEXT COLLATE NOCASE,
    Reminder      TEXT COLLATE NOCASE,
    Actioned      INTEGER NOT NULL DEFAULT 0 CHECK (Actioned IN (0, 1))
);
CREATE INDEX ix_Reminders_ReminderDate ON Reminders (ReminderDate);


-- ---------------------------------------------------------------------------
-- Contacts: the address book, global to the database.

-- ContactGroups: named groups of contacts.
CREATE TABLE ContactGroups (
    ID     INTEGER PRIMARY KEY AUTOINCREMENT,
    Name   TEXT COLLATE NOCASE,
    Fixed  INTEGER NOT NULL DEFAULT 0 CHECK (Fixed IN (0, 1))
);
CREATE INDEX ix_ContactGroups_Name ON ContactGroups (Name);

-- ContactDetails: one contact, optionally in one group (GroupID 0 for none).
CREATE TABLE ContactDetails (
    ID       INTEGER PRIMARY KEY AUTOINCREMENT,
    GroupID  INTEGER NOT NULL DEFAULT 0,
    Name     TEXT COLLATE NOCASE,
    Address  TEXT COLLATE NOCASE,
    TelHome  TEXT COLLATE NOCASE,
    Mobile   TEXT COLLATE NOCASE,
    Email    TEXT COLLATE NOCASE,
    WebSite  TEXT COLLATE NOCASE,
    Fixed    INTEGER NOT NULL DEFAULT 0 CHECK (Fixed IN (0, 1)),
    Notes    TEXT COLLATE NOCASE
);
CREATE INDEX ix_ContactDetails_Name ON ContactDetails (Name);
CREATE INDEX ix_ContactDetails_GroupID ON ContactDetails (GroupID, Name);


-- ---------------------------------------------------------------------------
-- Layouts and spotting: links between items.

-- LayoutItems: the model-inventory items that make up a layout. Uniqueness
-- is left to the window, which never offers an item already on the layout.
CREATE TABLE LayoutItems (
    ID        INTEGER PRIMARY KEY AUTOINCREMENT,
    LayoutID  INTEGER NOT NULL,
    ItemID    INTEGER NOT NULL
);
CREATE INDEX ix_LayoutItems_LayoutID ON LayoutItems (LayoutID);
CREATE INDEX ix_LayoutItems_ItemID ON LayoutItems (ItemID);

-- SpottingItems: sightings; the same item may be seen several times on one
-- occasion, so the pair is not unique. SpotTime is "HH:MM" as typed, and the
-- minutes may be blanks.
CREATE TABLE SpottingItems (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    SpottingID  INTEGER NOT NULL,
    ItemID      INTEGER NOT NULL,
    SpotTime    TEXT COLLATE NOCASE,
    Notes       TEXT COLLATE NOCASE
);
CREATE INDEX ix_SpottingItems_SpottingID ON SpottingItems (SpottingID, SpotTime);
CREATE INDEX ix_SpottingItems_ItemID ON SpottingItems (ItemID);




-- ---------------------------------------------------------------------------
-- Stored queries. Report SQL joins these next to Items and names some
-- columns unqualified ([amount], DimensionsUnits, OriginalDate, AlarmCode,
-- Archived, ...), so a view must not repeat an Items column name unless the
-- reports always qualify it.

-- DefaultPhotos: the default photograph of each item, one row per item at
-- most (the lowest key wins should an item ever carry two defaults). Text is
-- trimmed because photographs are stored blank-padded.
CREATE VIEW DefaultPhotos AS
SELECT p.ChattelID                  AS ChattelID,
       p.ID                         AS ID,
       trim(p.Title)                AS Title,
       trim(p.Path)                 AS Path,
       trim(p.Notes)                AS Notes,
       trim(p.PhotoDescription)     AS PhotoDescription
FROM Photographs AS p
WHERE p.DefaultPhoto = 1
  AND p.ID = (SELECT min(d.ID) FROM Photographs AS d
              WHERE d.ChattelID = p.ChattelID AND d.DefaultPhoto = 1);

-- ItemLibrary: an item with the names of its lookups and its default
-- photograph, for the item list. A view cannot be filtered through the name
-- of a table inside it, so callers alias it: "FROM ItemLibrary AS Items".
CREATE VIEW ItemLibrary AS
SELECT i.ID                 AS ID,
       i.CollectionID       AS CollectionID,
       i.Title              AS Title,
       i.InventoryNumber    AS InventoryNumber,
       i.OriginalDate       AS OriginalDate,
       i.Archived           AS Archived,
       c.Category           AS Category,
       s.SubCategory        AS SubCategory,
       a.Name               AS Artist,
       m.Medium             AS Medium,
       l.Location           AS Location,
       dp.Path              AS Path,
       dp.Title             AS PhotographTitle
FROM Items AS i
LEFT JOIN Category    AS c  ON c.ID = i.Category    AND c.CollectionID = i.CollectionID
LEFT JOIN SubCategory AS s  ON s.ID = i.SubCategory AND s.CollectionID = i.CollectionID
LEFT JOIN Artists     AS a  ON a.ID = i.Artist      AND a.CollectionID = i.CollectionID
LEFT JOIN Medium      AS m  ON m.ID = i.Medium      AND m.CollectionID = i.CollectionID
LEFT JOIN Location    AS l  ON l.ID = i.Location    AND l.CollectionID = i.CollectionID
LEFT JOIN DefaultPhotos AS dp ON dp.ChattelID = i.ID;

-- Report_Present_Valuations: each item's present valuation, one row per item
-- (the latest by date should more than one be marked present). Amount is the
-- fixed amount or the lower end of a range.
CREATE VIEW Report_Present_Valuations AS
SELECT v.ChattelID       AS ChattelID,
       v.ID              AS ValuationID,
       v.ValuationDate   AS ValuationDate,
       v.ValuationType   AS ValuationType,
       v.ValuationNotes  AS ValuationNotes,
       v.Amount          AS Amount,
       v.AmountUpper     AS AmountUpper,
       v.IsRange         AS IsRange
FROM ValuationHistory AS v
WHERE v.ID = (SELECT p.ID FROM ValuationHistory AS p
              WHERE p.ChattelID = v.ChattelID
                AND p.ValuationPresent = 1
                AND p.ValuationType <> 9999
              ORDER BY p.ValuationDate DESC, p.ID DESC
              LIMIT 1);

-- Report_ValuationDetail: the present valuation of each item with the name of
-- its type, keyed by the item (ID is the item's key, not the valuation's).
CREATE VIEW Report_ValuationDetail AS
SELECT pv.ChattelID                   AS ID,
       pv.ValuationID                 AS ValuationID,
       pv.Amount                      AS Amount,
       pv.AmountUpper                 AS AmountUpper,
       pv.IsRange                     AS IsRange,
       pv.ValuationDate               AS ValuationDate,
       pv.ValuationNotes              AS ValuationNotes,
       coalesce(t.Name, '(none)')     AS Name
FROM Report_Present_Valuations AS pv
LEFT JOIN ValuationTypes AS t ON t.ID = pv.ValuationType;

-- HTMLLinks: the fields shown on a collection's HTML item page with their
-- captions, in page order. A field needs both rows to be shown.
CREATE VIEW HTMLLinks AS
SELECT h.CollectionID  AS CurrentCollection,
       c.CollectionID  AS CollectionID,
       c.FieldName     AS FieldName,
       c.Caption       AS Caption,
       h.OrderBy       AS OrderBy
FROM HTMLFields AS h
INNER JOIN Captions AS c ON c.CollectionID = h.CollectionID AND c.FieldName = h.FieldName
ORDER BY h.CollectionID, h.OrderBy, c.Caption;

-- ItemsMain: one row per item and one column per caption field, holding the
-- text the item page shows: lookup names instead of keys, yes/no as "Yes" and
-- "No", unit codes spelt out, and unset (zero) dimensions left empty.
CREATE VIEW ItemsMain AS
SELECT i.ID                 AS ID,
       i.CollectionID       AS CollectionID,
       i.Title              AS Title,
       c.Category           AS Category,
       s.SubCategory        AS SubCategory,
       a.Name               AS Artist,
       i.GeneralNotes       AS GeneralNotes,
       i.HistoryNotes       AS HistoryNotes,
       m.Medium             AS Medium,
       i.OriginalDate       AS OriginalDate,
       CASE WHEN i.OriginalDateAnnual = 1 THEN 'Yes' ELSE 'No' END AS OriginalDateApprox,
       i.InventoryNumber    AS InventoryNumber,
       l.Location           AS Location,
       i.AlarmCode          AS AlarmCode,
       CASE WHEN i.DimensionsHeight <> 0 THEN printf('%.15g', i.DimensionsHeight) END AS DimensionsHeight,
       CASE WHEN i.DimensionsWidth  <> 0 THEN printf('%.15g', i.DimensionsWidth)  END AS DimensionsWidth,
       CASE WHEN i.DimensionsDepth  <> 0 THEN printf('%.15g', i.DimensionsDepth)  END AS DimensionsDepth,
       CASE upper(i.DimensionsUnits)
            WHEN 'C' THEN 'cm' WHEN 'E' THEN 'm' WHEN 'I' THEN 'in' WHEN 'M' THEN 'mm'
       END                  AS DimensionsUnits,
       i.DimensionsDetails  AS DimensionsDetails,
       i.SaleDetails        AS SaleDetails,
       CASE WHEN i.Archived = 1 THEN 'Yes' ELSE 'No' END AS Archived
FROM Items AS i
LEFT JOIN Category    AS c ON c.ID = i.Category    AND c.CollectionID = i.CollectionID
LEFT JOIN SubCategory AS s ON s.ID = i.SubCategory AND s.CollectionID = i.CollectionID
LEFT JOIN Artists     AS a ON a.ID = i.Artist      AND a.CollectionID = i.CollectionID
LEFT JOIN Medium      AS m ON m.ID = i.Medium      AND m.CollectionID = i.CollectionID
LEFT JOIN Location    AS l ON l.ID = i.Location    AND l.CollectionID = i.CollectionID;


-- ---------------------------------------------------------------------------
-- Delivered rows.

-- Settings template (collection 0). Its colours are also the global colour
-- scheme: a heritage green-and-cream palette, light enough behind black
-- text. Header text and block borders start black, as "Set Defaults" leaves
-- them; DefaultWidth 0 lets the screen width decide.
INSERT INTO System (CollectionID, LastTimeRun, HTMLScroller, SubTitleField,
                    DefaultWidth, NoItems, ShowThumbnails, ThumbnailX, ThumbnailY, BoldTitle,
                    S_BackColor, S_ItemBackColor, S_TextColor, S_BorderColor,
                    Scheme, PageColor, SectionColor, SectionApplyColor, ScrollerColor, FormColor)
VALUES (0, NULL, 1, '',
        0, 25, 1, 50, 50, 1,
        'EFE8D6', 'FBF8EF', '000000', '000000',
        '2E5E4E', 'F6F1E3', 'B9CDBE', 'D8E4D6', 'EFE8D6', 'F1ECDD');

-- Caption sets. Collection 0 is the plain set for a collection given neither
-- a type default nor a source; 2 to 5 are the defaults of the collection
-- types with those numbers. Every set names all nineteen fields so that the
-- order-by list positions line up with the sort codes.

-- 0: plain captions.
INSERT INTO Captions (FieldName, Caption, CollectionID) VALUES
    ('Title',              'Title',                0),
    ('Category',           'Category',             0),
    ('SubCategory',        'Sub Category',         0),
    ('Artist',             'Artist',               0),
    ('GeneralNotes',       'General Notes',        0),
    ('HistoryNotes',       'History Notes',        0),
    ('Medium',             'Medium',               0),
    ('OriginalDate',       'Original Date',        0),
    ('OriginalDateApprox', 'Original Date Approx', 0),
    ('InventoryNumber',    'Inventory No',         0),
    ('Location',           'Location',             0),
    ('AlarmCode',          'Alarm Code',           0),
    ('DimensionsHeight',   'Height',               0),
    ('DimensionsWidth',    'Width',                0),
    ('DimensionsDepth',    'Depth',                0),
    ('DimensionsUnits',    'Units',                0),
    ('DimensionsDetails',  'Dimension Details',    0),
    ('SaleDetails',        'Sale Details',         0),
    ('Archived',           'Archived',             0);

-- 2: spotting group. Each item is one outing: its date, where it was, the
-- route covered and what happened.
INSERT INTO Captions (FieldName, Caption, CollectionID) VALUES
    ('Title',              'Occasion',        2),
    ('Category',           'Region',          2),
    ('SubCategory',        'Route',           2),
    ('Artist',             'Organiser',       2),
    ('GeneralNotes',       'Notes',           2),
    ('HistoryNotes',       'Trip Report',     2),
    ('Medium',             'Weather',         2),
    ('OriginalDate',       'Date',            2),
    ('OriginalDateApprox', 'Date Approx',     2),
    ('InventoryNumber',    'Log No',          2),
    ('Location',           'Location',        2),
    ('AlarmCode',          'Code',            2),
    ('DimensionsHeight',   'Height',          2),
    ('DimensionsWidth',    'Width',           2),
    ('DimensionsDepth',    'Depth',           2),
    ('DimensionsUnits',    'Units',           2),
    ('DimensionsDetails',  'Travel Details',  2),
    ('SaleDetails',        'Expenses',        2),
    ('Archived',           'Archived',        2);

-- 3: spotting inventory. Each item is a locomotive or unit that can be seen.
INSERT INTO Captions (FieldName, Caption, CollectionID) VALUES
    ('Title',              'Number',            3),
    ('Category',           'Class',             3),
    ('SubCategory',        'Sub Class',         3),
    ('Artist',             'Operator',          3),
    ('GeneralNotes',       'Notes',             3),
    ('HistoryNotes',       'History',           3),
    ('Medium',             'Livery',            3),
    ('OriginalDate',       'Built',             3),
    ('OriginalDateApprox', 'Built Approx',      3),
    ('InventoryNumber',    'Reference No',      3),
    ('Location',           'Allocation',        3),
    ('AlarmCode',          'Depot Code',        3),
    ('DimensionsHeight',   'Height',            3),
    ('DimensionsWidth',    'Width',             3),
    ('DimensionsDepth',    'Length',            3),
    ('DimensionsUnits',    'Units',             3),
    ('DimensionsDetails',  'Dimension Details', 3),
    ('SaleDetails',        'Disposal Details',  3),
    ('Archived',           'Archived',          3);

-- 4: model inventory. Each item is a model that can go on a layout.
INSERT INTO Captions (FieldName, Caption, CollectionID) VALUES
    ('Title',              'Model',             4),
    ('Category',           'Gauge',             4),
    ('SubCategory',        'Type',              4),
    ('Artist',             'Manufacturer',      4),
    ('GeneralNotes',       'General Notes',     4),
    ('HistoryNotes',       'Prototype Notes',   4),
    ('Medium',             'Livery',            4),
    ('OriginalDate',       'Date Acquired',     4),
    ('OriginalDateApprox', 'Date Approx',       4),
    ('InventoryNumber',    'Inventory No',      4),
    ('Location',           'Storage',           4),
    ('AlarmCode',          'DCC Address',       4),
    ('DimensionsHeight',   'Height',            4),
    ('DimensionsWidth',    'Width',             4),
    ('DimensionsDepth',    'Length',            4),
    ('DimensionsUnits',    'Units',             4),
    ('DimensionsDetails',  'Dimension Details', 4),
    ('SaleDetails',        'Purchase Details',  4),
    ('Archived',           'Archived',          4);

-- 5: general inventory (memorabilia and anything else): the plain set.
INSERT INTO Captions (FieldName, Caption, CollectionID) VALUES
    ('Title',              'Title',                5),
    ('Category',           'Category',             5),
    ('SubCategory',        'Sub Category',         5),
    ('Artist',             'Artist',               5),
    ('GeneralNotes',       'General Notes',        5),
    ('HistoryNotes',       'History Notes',        5),
    ('Medium',             'Medium',               5),
    ('OriginalDate',       'Original Date',        5),
    ('OriginalDateApprox', 'Original Date Approx', 5),
    ('InventoryNumber',    'Inventory No',         5),
    ('Location',           'Location',             5),
    ('AlarmCode',          'Alarm Code',           5),
    ('DimensionsHeight',   'Height',               5),
    ('DimensionsWidth',    'Width',                5),
    ('DimensionsDepth',    'Depth',                5),
    ('DimensionsUnits',    'Units',                5),
    ('DimensionsDetails',  'Dimension Details',    5),
    ('SaleDetails',        'Sale Details',         5),
    ('Archived',           'Archived',             5);

-- The layouts collection. It always has ID 14; inserting it explicitly also
-- moves the key sequence to 14, so the first user collection gets 15.
INSERT INTO Collections (ID, CollectionName, Description, DateAdded, ThumbPath, CollectionType, "Default")
VALUES (14, 'Layouts',
        'Model railway layouts. Each layout is an item of this collection; its models are taken from the model inventories.',
        strftime('%Y%m%d', 'now', 'localtime'), NULL, 1, 0);

INSERT INTO System (CollectionID, LastTimeRun, HTMLScroller, SubTitleField,
                    DefaultWidth, NoItems, ShowThumbnails, ThumbnailX, ThumbnailY, BoldTitle,
                    S_BackColor, S_ItemBackColor, S_TextColor, S_BorderColor,
                    Scheme, PageColor, SectionColor, SectionApplyColor, ScrollerColor, FormColor)
SELECT 14, LastTimeRun, HTMLScroller, SubTitleField,
       DefaultWidth, NoItems, ShowThumbnails, ThumbnailX, ThumbnailY, BoldTitle,
       S_BackColor, S_ItemBackColor, S_TextColor, S_BorderColor,
       Scheme, PageColor, SectionColor, SectionApplyColor, ScrollerColor, FormColor
FROM System WHERE CollectionID = 0;

-- 14: layouts. Each item is a layout; its models are linked separately.
INSERT INTO Captions (FieldName, Caption, CollectionID) VALUES
    ('Title',              'Layout',            14),
    ('Category',           'Gauge',             14),
    ('SubCategory',        'Era',               14),
    ('Artist',             'Builder',           14),
    ('GeneralNotes',       'General Notes',     14),
    ('HistoryNotes',       'Build History',     14),
    ('Medium',             'Control System',    14),
    ('OriginalDate',       'Date Started',      14),
    ('OriginalDateApprox', 'Date Approx',       14),
    ('InventoryNumber',    'Layout No',         14),
    ('Location',           'Location',          14),
    ('AlarmCode',          'Plan Ref',          14),
    ('DimensionsHeight',   'Height',            14),
    ('DimensionsWidth',    'Width',             14),
    ('DimensionsDepth',    'Length',            14),
    ('DimensionsUnits',    'Units',             14),
    ('DimensionsDetails',  'Baseboard Details', 14),
    ('SaleDetails',        'Cost Details',      14),
    ('Archived',           'Archived',          14);

-- The layouts page starts with a few useful fields; user collections start
-- with none until their page is configured.
INSERT INTO HTMLFields (FieldName, CollectionID, OrderBy) VALUES
    ('Category',          14, 0),
    ('SubCategory',       14, 1),
    ('Medium',            14, 2),
    ('DimensionsDetails', 14, 3);
