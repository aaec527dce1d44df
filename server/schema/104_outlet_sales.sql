-- Sales of the resort's outlets, only as far as the reservation entry reads
-- them: the discount a sale gave and the reservation it was charged to.
CREATE TABLE IA010MS (
    SALE_DATE      VARCHAR(8)    NOT NULL,
    UPJANG_CODE    VARCHAR(4)    NOT NULL,
    MEMBER_ADD_NO  VARCHAR(10),
    DC_AMT         BIGINT        DEFAULT 0 NOT NULL
);
CREATE INDEX IX_IA010MS_01 ON IA010MS (MEMBER_ADD_NO, SALE_DATE);
