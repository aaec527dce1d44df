-- The golf, waiting-list and weekend-application statuses, with the slot
-- states of the tee sheet: the lists join these names, so a status without
-- one drops its rows. ITEM3 the colour a grid paints a slot by, ITEM8 the
-- arrival mark ('R' booked, 'P' arrived), ITEM10 the statuses the change
-- history offers. A database that has a row keeps its name and colour.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3, ITEM8, ITEM10) VALUES
    ('C0103', 'RR', '예약', 'Y', '$00C0FFC0', 'R', 'Y'),
    ('C0103', 'RU', '변경', 'Y', NULL, 'R', 'Y'),
    ('C0103', 'RC', '취소', 'Y', '$00C0C0C0', NULL, 'Y'),
    ('C0103', 'NS', 'N/S', 'Y', NULL, NULL, 'Y'),
    ('C0103', 'PI', '내장', 'Y', NULL, 'P', NULL),
    ('C0103', 'PO', '퇴장', 'Y', NULL, 'P', NULL),
    ('C0103', 'RW', '대기', 'Y', '$00FFFFC0', NULL, NULL),
    ('C0103', 'RS', '접수', 'Y', NULL, NULL, NULL),
    ('C0103', 'RF', '확정', 'Y', NULL, NULL, NULL),
    ('C0103', 'RB', '블록', 'Y', '$008080FF', NULL, NULL),
    ('C0103', 'RP', '예약가능', 'Y', '$00F2F6F6', NULL, NULL),
    ('C0103', 'BA', 'A_Blk', 'Y', '$0080C0FF', NULL, NULL),
    ('C0103', 'BB', 'B_Blk', 'Y', '$0080FFFF', NULL, NULL),
    ('C0103', 'BS', 'S_Blk', 'Y', '$00FF80FF', NULL, NULL)
ON CONFLICT (HEAD, DETAIL) DO UPDATE SET
    ITEM8 = COALESCE(ZX010MS.ITEM8, EXCLUDED.ITEM8),
    ITEM10 = COALESCE(ZX010MS.ITEM10, EXCLUDED.ITEM10);
