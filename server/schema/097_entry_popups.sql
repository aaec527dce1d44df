-- Popups of the reservation entry: buildings of the room assignment, golf
-- companions, and what the room assignment, consultation note and rate
-- change keep beside the tables they share.

-- Buildings (dong) of a business place; a room number starts with its DONG_GUBUN.
CREATE TABLE DZ021MS (
    UPJANG_CODE  VARCHAR(4)   NOT NULL,
    DONG_GUBUN   VARCHAR(2)   NOT NULL,
    DONG_NAME    VARCHAR(50)  NOT NULL,
    EXIST_ROOM   VARCHAR(1)   DEFAULT 'Y' NOT NULL,
    PRIMARY KEY (UPJANG_CODE, DONG_GUBUN)
);

-- Companions of a golf reservation; MEMBER_NO stays empty for a guest known by name only.
CREATE TABLE CA021DT (
    RSV_NO      VARCHAR(10)  NOT NULL,
    KEY_SEQ     INTEGER      NOT NULL,
    MEMBER_NO   VARCHAR(10),
    GUEST_NAME  VARCHAR(30),
    TEL_NO      VARCHAR(20),
    U_EMP_NO    VARCHAR(10),
    U_DATE      VARCHAR(19),
    U_IP        VARCHAR(15),
    PRIMARY KEY (RSV_NO, KEY_SEQ)
);

-- The guest staying in an assigned room, and who assigned it.
ALTER TABLE DA100MS ADD COLUMN REMARKS VARCHAR(100);
ALTER TABLE DA100MS ADD COLUMN U_EMP_NO VARCHAR(10);
ALTER TABLE DA100MS ADD COLUMN U_DATE VARCHAR(19);
ALTER TABLE DA100MS ADD COLUMN U_IP VARCHAR(15);
-- One reservation per room and night: two desks assigning the same room at
-- once cannot both succeed.
CREATE UNIQUE INDEX UX_DA100MS_01 ON DA100MS (ROOM_NO, USE_DATE);

-- The names and telephone numbers a consultation note was taken with.
ALTER TABLE CA040MS ADD COLUMN MEMBER_NO VARCHAR(10);
ALTER TABLE CA040MS ADD COLUMN MEMBER_NAME VARCHAR(200);
ALTER TABLE CA040MS ADD COLUMN APP_NAME VARCHAR(200);
ALTER TABLE CA040MS ADD COLUMN TEL1 VARCHAR(200);
ALTER TABLE CA040MS ADD COLUMN TEL2 VARCHAR(200);

-- The price-table keys of a night, kept for the rate change.
ALTER TABLE CA011DT ADD COLUMN MENU_CODE VARCHAR(10);
ALTER TABLE CA011DT ADD COLUMN MENU_ITEM4 VARCHAR(10);
ALTER TABLE CA011DT ADD COLUMN MENU_ITEM5 VARCHAR(10);
