-- Members' usage entitlements: the second membership kind's allowed days,
-- golf-member room benefits per guest type, the product columns the
-- allowed-days screen shows, and the indexes the usage recount reads by.

-- Allowed room days of the second membership kind, as CD010MS.
CREATE TABLE CD030MS (
    MEMBER_NO  VARCHAR(10)  NOT NULL,
    ANNUAL     VARCHAR(4)   NOT NULL,
    USE_CODE   VARCHAR(2)   NOT NULL,
    HANDO_CNT  INTEGER      DEFAULT 0 NOT NULL,
    USE_CNT    INTEGER      DEFAULT 0 NOT NULL,
    U_EMP_NO   VARCHAR(10),
    U_DATE     VARCHAR(19),
    U_IP       VARCHAR(15),
    PRIMARY KEY (MEMBER_NO, ANNUAL, USE_CODE)
);

-- Room days per kind of day and free stays of a golf-member guest type.
CREATE TABLE CD021MS (
    GUEST_TYPE       VARCHAR(3)   NOT NULL PRIMARY KEY,
    WEEK_CNT         INTEGER      DEFAULT 0 NOT NULL,
    WEEKEND_CNT      INTEGER      DEFAULT 0 NOT NULL,
    SUMMER_CNT       INTEGER      DEFAULT 0 NOT NULL,
    WINTER_CNT       INTEGER      DEFAULT 0 NOT NULL,
    FREE_TERM        VARCHAR(2),
    FREE_HELVO_CNT   INTEGER      DEFAULT 0 NOT NULL,
    FREE_FAMILY_CNT  INTEGER      DEFAULT 0 NOT NULL,
    U_EMP_NO         VARCHAR(10),
    U_DATE           VARCHAR(19),
    U_IP             VARCHAR(15)
);

-- Product data of a membership as the allowed-days screen shows it (raw codes).
ALTER TABLE AA010MS ADD COLUMN CANCEL_CODE VARCHAR(1);
ALTER TABLE AA010MS ADD COLUMN EXCLUSIVE_CODE VARCHAR(2);
ALTER TABLE AA010MS ADD COLUMN DC_RATE NUMERIC(5,2);

CREATE INDEX IF NOT EXISTS IX_CA020MS_COME ON CA020MS (COME_DATE);
